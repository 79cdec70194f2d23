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

template<typename T> bool AccessibleHint::assign(T& field, const T& value, Given given, const char* property)
{
    if (field == value && (m_given & given))
        return false;
    field = value;
    forward(given, property, QVariant::fromValue(value));
    return true;
}

void AccessibleHint::setText(const QString& text)
{
    if (assign(m_text, text, Text, "description"))
        emit textChanged();
}

void AccessibleHint::setName(const QString& name)
{
    if (assign(m_name, name, Name, "name"))
        emit nameChanged();
}

void AccessibleHint::setRole(int role)
{
    if (assign(m_role, role, Role, "role"))
        emit roleChanged();
}

void AccessibleHint::setSelected(bool selected)
{
    if (assign(m_selected, selected, Selected, "selected"))
        emit selectedChanged();
}

void AccessibleHint::forward(Given given, const char* property, const QVariant& value)
{
    m_given |= given;
    if (m_accessible)
        m_accessible->setProperty(property, value);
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
    if (!m_accessible)
        return;
    if (m_given & Role)
        m_accessible->setProperty("role", m_role);
    if (m_given & Name)
        m_accessible->setProperty("name", m_name);
    if (m_given & Text)
        m_accessible->setProperty("description", m_text);
    if (m_given & Selected)
        m_accessible->setProperty("selected", m_selected);
}

} // namespace vantle
