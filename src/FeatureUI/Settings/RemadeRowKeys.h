#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQuickWindow;

namespace vantle {

// The keys of a row's control across the rows being made anew (a change of
// state makes every row again, and the keys of the old control fall to the
// page). While a control named `controlName` has the keys, the key of its row
// (its `keyProperty`) is held. When the keys then fall to `view` or a
// container of it, the control of that key in the new rows is handed back,
// one turn later (the rows are made after the old ones went), for the
// shared focus rule to give it the keys. The keys anywhere else forget it.
class RemadeRowKeys : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQuickItem* view READ view WRITE setView NOTIFY viewChanged FINAL)
    Q_PROPERTY(QString controlName MEMBER m_controlName NOTIFY settingsChanged FINAL)
    Q_PROPERTY(QString keyProperty MEMBER m_keyProperty NOTIFY settingsChanged FINAL)
    Q_PROPERTY(QString heldKey READ heldKey NOTIFY heldKeyChanged FINAL)

public:
    // What a move of the keys to `focused` does to the held key.
    enum class Step { keep, hold, handBack, forget };

    explicit RemadeRowKeys(QObject* parent = nullptr);

    [[nodiscard]] QQuickItem* view() const { return m_view; }
    void setView(QQuickItem* view);
    [[nodiscard]] QString heldKey() const { return m_heldKey; }

    [[nodiscard]] static Step step(
        const QQuickItem* focused, const QQuickItem* view, const QString& controlName, const QString& keyProperty);
    // The control of `key` inside `view`, or null.
    [[nodiscard]] static QQuickItem* control(QQuickItem* view, const QString& controlName, const QString& keyProperty, const QString& key);

signals:
    void viewChanged();
    void settingsChanged();
    void heldKeyChanged();
    // The new rows' control of the held key, which should have the keys again.
    void handBack(QQuickItem* control);

private:
    void watch(QQuickWindow* window);
    void focusMoved();
    void setHeldKey(const QString& key);

    QPointer<QQuickItem> m_view;
    QString m_controlName;
    QString m_keyProperty;
    QString m_heldKey;
    QMetaObject::Connection m_windowConnection;
    QMetaObject::Connection m_focusConnection;
    bool m_handBackPending = false;
};

} // namespace vantle
