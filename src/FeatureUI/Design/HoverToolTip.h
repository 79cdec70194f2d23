#pragma once

#include <QBasicTimer>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// The controls' tooltip over the item it is declared in, made the first
// time it is to show: a window's many buttons make neither an item per
// tooltip nor load the controls' tooltip before anyone points at one.
// `shown` says when it shows (after `delay` ms; typically the owner's
// hover), `text` what it says; `item` is the anchor the tooltip attaches
// to, null until then. The first wait runs here, so a pointer that passes
// over a button (or rests where a window opens) makes nothing before the
// delay is over. An item of no size that draws nothing: its parent item is
// the owner, and the anchor fills the owner itself. A new parent item moves
// the tooltip with it (one tooltip can serve a list, on the hovered row): it
// closes where it was and, still shown, opens on its new owner after the
// delay.
class HoverToolTip : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged FINAL)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged FINAL)
    Q_PROPERTY(int delay READ delay WRITE setDelay NOTIFY delayChanged FINAL)
    Q_PROPERTY(QQuickItem* item READ item NOTIFY itemChanged FINAL)

public:
    explicit HoverToolTip(QQuickItem* parent = nullptr);

    [[nodiscard]] QString text() const { return m_text; }
    void setText(const QString& text);
    [[nodiscard]] bool shown() const { return m_shown; }
    void setShown(bool shown);
    [[nodiscard]] int delay() const { return m_delay; }
    void setDelay(int delay);
    [[nodiscard]] QQuickItem* item() const;

signals:
    void textChanged();
    void shownChanged();
    void delayChanged();
    void itemChanged();

protected:
    void componentComplete() override;
    void timerEvent(QTimerEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void wait();
    void load();
    void forward(const char* name, const QVariant& value);

    QString m_text;
    bool m_shown = false;
    int m_delay = 600;
    bool m_complete = false;
    QBasicTimer m_wait;
    QPointer<QQuickItem> m_item;
};

} // namespace vantle
