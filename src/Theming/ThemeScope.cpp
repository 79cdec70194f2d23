#include "Theming/ThemeScope.h"

#include "Theming/Theme.h"

#include <QMetaProperty>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVarLengthArray>

namespace vantle {

namespace {

// The property through which `object` belongs elsewhere than its visual
// parent: a menu item's `menu`, a pop-up's `parent` item.
QMetaProperty ownerProperty(const QObject* object)
{
    const QMetaObject* meta = object->metaObject();
    const bool isItem = qobject_cast<const QQuickItem*>(object) != nullptr;
    // Only a menu item's `menu` leads up: any other item's (a button that
    // opens its own menu) leads down to its child.
    if (isItem && !object->inherits("QQuickMenuItem"))
        return {};
    const int index = meta->indexOfProperty(isItem ? "menu" : "parent");
    if (index < 0)
        return {};
    QMetaProperty property = meta->property(index);
    return property.metaType().flags().testFlag(QMetaType::PointerToQObject) ? property : QMetaProperty {};
}

} // namespace

ThemeScopeAttached::ThemeScopeAttached(QObject* owner)
    : QObject(owner)
    , m_owner(owner)
{
    connect(Theme::instance(), &Theme::engineChanged, this, &ThemeScopeAttached::resolve);
    watchScopeParent();
    resolve();
}

void ThemeScopeAttached::setAppearance(const QString& appearance)
{
    if (appearance == m_appearance)
        return;
    m_appearance = appearance;
    emit appearanceChanged();
    resolve();
    resolveBelow(m_owner);
}

QObject* ThemeScopeAttached::scopeParent(const QObject* object)
{
    if (const QMetaProperty owner = ownerProperty(object); owner.isValid()) {
        if (QObject* through = owner.read(object).value<QObject*>())
            return through;
    }
    if (const auto* item = qobject_cast<const QQuickItem*>(object); item && item->parentItem())
        return item->parentItem();
    return object->parent();
}

ThemeScopeAttached* ThemeScopeAttached::existing(const QObject* object)
{
    return qobject_cast<ThemeScopeAttached*>(qmlAttachedPropertiesObject<ThemeScope>(object, false));
}

void ThemeScopeAttached::resolve()
{
    ThemeView* theme = Theme::instance();
    // A pop-up's `parent` may be an item below another pop-up of the same
    // owner; a walk that meets an object twice stops there.
    QVarLengthArray<const QObject*, 32> seen;
    for (const QObject* object = m_owner; object && !seen.contains(object); object = scopeParent(object)) {
        seen.append(object);
        const ThemeScopeAttached* scope = object == m_owner ? this : existing(object);
        if (!scope || scope->m_appearance.isEmpty())
            continue;
        if (const auto appearance = fromRawValue<ThemeDocument::Appearance>(scope->m_appearance))
            theme = Theme::instance()->appearanceView(*appearance);
        break;
    }
    if (theme == m_theme)
        return;
    m_theme = theme;
    emit themeChanged();
}

void ThemeScopeAttached::watchScopeParent()
{
    if (auto* item = qobject_cast<QQuickItem*>(m_owner))
        connect(item, &QQuickItem::parentChanged, this, &ThemeScopeAttached::scopeParentMoved);
    if (const QMetaProperty owner = ownerProperty(m_owner); owner.isValid() && owner.hasNotifySignal())
        connect(m_owner, owner.notifySignal(), this, metaObject()->method(metaObject()->indexOfSlot("scopeParentMoved()")));
}

void ThemeScopeAttached::scopeParentMoved()
{
    // A new parent may lie in another scope; whatever hangs below follows.
    resolve();
    resolveBelow(m_owner);
}

void ThemeScopeAttached::resolveBelow(QObject* object)
{
    const QList<QObject*> children = object->children();
    for (QObject* child : children) {
        if (ThemeScopeAttached* scope = existing(child))
            scope->resolve();
        if (!qobject_cast<ThemeScopeAttached*>(child))
            resolveBelow(child);
    }
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        for (QQuickItem* child : item->childItems()) {
            if (child->parent() == object)
                continue; // walked above as a QObject child
            if (ThemeScopeAttached* scope = existing(child))
                scope->resolve();
            resolveBelow(child);
        }
    }
}

ThemeScopeAttached* ThemeScope::qmlAttachedProperties(QObject* object)
{
    return new ThemeScopeAttached(object);
}

} // namespace vantle

#include "moc_ThemeScope.cpp"
