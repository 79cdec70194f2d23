#include "FeatureUI/Design/AccessibleHint.h"

#include <QMetaMethod>
#include <QMetaType>
#include <QQuickItem>
#include <QtQml/qqml.h>

#include <utility>

namespace vantle {

namespace {

// The item's Accessible attached object (Qt Quick's, by the name QML
// registers it under), made if `make` and missing.
QObject* accessibleOf(QObject* item, bool make)
{
    static const QMetaObject* const accessible = QMetaType::fromName("QQuickAccessibleAttached*").metaObject();
    if (!accessible || !item)
        return nullptr;
    return qmlAttachedPropertiesObject(item, qmlAttachedPropertiesFunction(item, accessible), make);
}

bool isPopup(const QObject* owner)
{
    return owner && !owner->isQuickItemType() && owner->inherits("QQuickPopup");
}

// What a tool reads for `owner`: the item itself, or for a popup (no item of
// its own) the item that holds it on screen, which tools read as the dialog
// (the parent of its content, once it has one); null until then.
QObject* readItemOf(QObject* owner)
{
    if (!isPopup(owner))
        return owner;
    const auto* content = owner->property("contentItem").value<QQuickItem*>();
    return content ? content->parentItem() : nullptr;
}

} // namespace

AccessibleHint::AccessibleHint(QObject* owner)
    : QObject(owner)
{
    QAccessible::installActivationObserver(this);
    // A popup's content (and with it the item tools read) comes after its
    // properties: hand them over as it shows.
    if (isPopup(owner))
        connect(owner, SIGNAL(aboutToShow()), this, SLOT(apply()));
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

void AccessibleHint::setDefaultName(const QString& name)
{
    if (m_defaultName == name && (m_given & DefaultName))
        return;
    const QString previous = std::exchange(m_defaultName, name);
    m_given |= DefaultName;
    if (m_accessible) {
        // Only a name it gave itself (or none) gives way to the new one.
        const QString current = m_accessible->property("name").toString();
        if (current.isEmpty() || current == previous)
            m_accessible->setProperty("name", name);
    } else if (QAccessible::isActive()) {
        apply();
    }
    emit defaultNameChanged();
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

void AccessibleHint::setSelectable(bool selectable)
{
    if (assign(m_selectable, selectable, Selectable, "selectable"))
        emit selectableChanged();
}

void AccessibleHint::setCheckable(bool checkable)
{
    if (assign(m_checkable, checkable, Checkable, "checkable"))
        emit checkableChanged();
}

void AccessibleHint::setChecked(bool checked)
{
    if (assign(m_checked, checked, Checked, "checked"))
        emit checkedChanged();
}

void AccessibleHint::setFocusable(bool focusable)
{
    if (assign(m_focusable, focusable, Focusable, "focusable"))
        emit focusableChanged();
}

void AccessibleHint::setSelectedItem(QObject* item)
{
    if (m_selectedItem == item)
        return;
    m_selectedItem = item;
    if (m_active || QAccessible::isActive())
        markSelectedItem();
    emit selectedItemChanged();
}

void AccessibleHint::markSelectedItem()
{
    if (m_marked && m_marked != m_selectedItem) {
        if (QObject* previous = accessibleOf(m_marked, false))
            previous->setProperty("selected", false);
    }
    m_marked = m_selectedItem;
    if (QObject* current = accessibleOf(m_selectedItem, true))
        current->setProperty("selected", true);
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
    m_active = active;
    if (!active)
        return;
    apply();
    if (m_selectedItem || m_marked)
        markSelectedItem();
}

void AccessibleHint::connectNotify(const QMetaMethod& signal)
{
    if (signal == QMetaMethod::fromSignal(&AccessibleHint::activated) && QAccessible::isActive())
        apply();
}

void AccessibleHint::apply()
{
    if (m_accessible || (!m_given && !isSignalConnected(QMetaMethod::fromSignal(&AccessibleHint::activated))))
        return;
    QObject* const read = readItemOf(parent());
    if (!read)
        return;
    m_accessible = accessibleOf(read, true);
    if (!m_accessible)
        return;
    if (m_given & Role)
        m_accessible->setProperty("role", m_role);
    if (m_given & Name)
        m_accessible->setProperty("name", m_name);
    else if ((m_given & DefaultName) && m_accessible->property("name").toString().isEmpty())
        m_accessible->setProperty("name", m_defaultName);
    if (m_given & Text)
        m_accessible->setProperty("description", m_text);
    if (m_given & Selected)
        m_accessible->setProperty("selected", m_selected);
    if (m_given & Selectable)
        m_accessible->setProperty("selectable", m_selectable);
    if (m_given & Checkable)
        m_accessible->setProperty("checkable", m_checkable);
    if (m_given & Checked)
        m_accessible->setProperty("checked", m_checked);
    if (m_given & Focusable)
        m_accessible->setProperty("focusable", m_focusable);
    // A tool's press and toggle reach the item's own handler; by name, as the
    // attached object's class is Qt Quick's own.
    connect(m_accessible, SIGNAL(pressAction()), this, SIGNAL(activated()));
    connect(m_accessible, SIGNAL(toggleAction()), this, SIGNAL(activated()));
}

} // namespace vantle

#include "moc_AccessibleHint.cpp"
