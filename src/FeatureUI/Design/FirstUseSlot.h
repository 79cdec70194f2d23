#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlComponent;

namespace vantle {

// A place for content most views never show: it is made from `component`
// the first time `wanted` is true (by default, the first time the slot is
// shown), then kept, so showing it again makes nothing. The slot's height
// follows the content's; its width is the host's to give, and the content
// anchors to the slot (a popover in it hangs from the slot, so fill the host
// with it).
//
// The content is made in the context the component was declared in, as the
// component's own createObject makes it: an inline component of a
// `ComponentBehavior: Bound` file works here, where Qt 6.4's Loader refuses
// it (docs/STYLE.md). A C++ item, so a window that holds one loads and
// compiles no QML file for it.
class FirstUseSlot : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQmlComponent* component READ component WRITE setComponent NOTIFY componentChanged FINAL)
    Q_PROPERTY(bool wanted READ wanted WRITE setWanted RESET resetWanted NOTIFY wantedChanged FINAL)
    // Set by the slot once made (a child of the slot); null until wanted.
    Q_PROPERTY(QQuickItem* content READ content NOTIFY contentChanged FINAL)

public:
    explicit FirstUseSlot(QQuickItem* parent = nullptr);

    [[nodiscard]] QQmlComponent* component() const { return m_component; }
    void setComponent(QQmlComponent* component);
    // The slot's own visibility until a value is given.
    [[nodiscard]] bool wanted() const { return m_wanted.value_or(isVisible()); }
    void setWanted(bool wanted);
    void resetWanted();
    [[nodiscard]] QQuickItem* content() const { return m_content; }

signals:
    void componentChanged();
    void wantedChanged();
    void contentChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void make();
    void followContentHeight();

    QPointer<QQmlComponent> m_component;
    std::optional<bool> m_wanted;
    QPointer<QQuickItem> m_content;
};

} // namespace vantle
