#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// `AccessibleHint.text`: the accessibility hint (description) of the item it
// is attached to, handed to the item's Accessible attached object only once
// an assistive tool turns accessibility on (at once if it is on already).
// Until then no Accessible object is made: Qt Quick announces each one it
// makes and looks up an accessibility plugin for each QML type that has
// one, even with no tool running. For controls that hand over their own
// name and role the same way (a button's text), the hint is all such an
// object would have added.
class AccessibleHint : public QObject, public QAccessible::ActivationObserver
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AccessibleHint is an attached property")
    QML_ATTACHED(vantle::AccessibleHint)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged FINAL)

public:
    explicit AccessibleHint(QObject* owner);
    ~AccessibleHint() override;

    static AccessibleHint* qmlAttachedProperties(QObject* owner) { return new AccessibleHint(owner); }

    [[nodiscard]] QString text() const { return m_text; }
    void setText(const QString& text);

    void accessibilityActiveChanged(bool active) override;

signals:
    void textChanged();

private:
    void apply();

    QString m_text;
    // The owner's Accessible attached object, once made.
    QPointer<QObject> m_accessible;
};

} // namespace vantle
