#pragma once

#include <QQuickItem>
#include <QString>

#include <functional>

namespace vantle::test {

// The first item at or under `item` in the visual tree that `matches`
// accepts, depth first. The visual tree, not the object tree: a view's
// delegates have no object parent.
inline QQuickItem* findItem(QQuickItem* item, const std::function<bool(QQuickItem*)>& matches)
{
    if (!item)
        return nullptr;
    if (matches(item))
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findItem(child, matches))
            return found;
    return nullptr;
}

// The first item at or under `item` whose objectName is `name`.
inline QQuickItem* findItemNamed(QQuickItem* item, const QString& name)
{
    return findItem(item, [&name](QQuickItem* candidate) { return candidate->objectName() == name; });
}

} // namespace vantle::test
