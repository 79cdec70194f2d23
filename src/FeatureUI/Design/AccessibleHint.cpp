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
    if (m_text == text && (m_given & Text))
        return;
    m_text = text;
    forward(Text, "description", m_text);
    emit textChanged();
}

void AccessibleHint::setName(const QString& name)
{
    if (m_name == name && (m_given & Name))
        return;
    m_name = name;
    forward(Name, "name", m_name);
    emit nameChanged();
}

void AccessibleHint::setRole(int role)
{
    if (m_role == role && (m_given & Role))
        return;
    m_role = role;
    forward(Role, "role", m_role);
    emit roleChanged();
}

void AccessibleHint::setSelected(bool selected)
{
    if (m_selected == selected && (m_given & Selected))
        return;
    m_selected = selected;
    forward(Selected, "selected", m_selected);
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
