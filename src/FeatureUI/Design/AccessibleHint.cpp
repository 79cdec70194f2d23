#include "FeatureUI/Design/AccessibleHint.h"

#include <QMetaType>
#include <QtQml/qqml.h>

namespace vantle {

AccessibleHint::AccessibleHint(QObject* owner)
    : QObject(owner)
{
    QAccessible::installActivationObserver(this);
}

AccessibleHint::~AccessibleHint()
{
    QAccessible::removeActivationObserver(this);
}

void AccessibleHint::setText(const QString& text)
{
    if (m_text == text)
        return;
    m_text = text;
    emit textChanged();
    if (m_accessible)
        m_accessible->setProperty("description", m_text);
    else if (QAccessible::isActive())
        apply();
}

void AccessibleHint::accessibilityActiveChanged(bool active)
{
    if (active)
        apply();
}

void AccessibleHint::apply()
{
    QObject* owner = parent();
    if (m_accessible || !owner)
        return;
    // Qt Quick's Accessible attached type, by the name QML registers it under.
    static const QMetaObject* const accessible = QMetaType::fromName("QQuickAccessibleAttached*").metaObject();
    if (!accessible)
        return;
    m_accessible = qmlAttachedPropertiesObject(owner, qmlAttachedPropertiesFunction(owner, accessible), true);
    if (m_accessible)
        m_accessible->setProperty("description", m_text);
}

} // namespace vantle
