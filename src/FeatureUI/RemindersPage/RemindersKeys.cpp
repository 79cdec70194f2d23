/*
 * Decides whether keyboard focus is free to move into a region. The QML-facing overload reads the
 * focused item and content item from the region's window and hands them to the overload that
 * compares plain pointers; a region that is null or in no window counts as free.
 */
#include "FeatureUI/RemindersPage/RemindersKeys.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace vantle {

RemindersKeys::RemindersKeys(QObject* parent)
    : QObject(parent)
{ }

bool RemindersKeys::areHere(QQuickItem* region)
{
    const QQuickWindow* window = region ? region->window() : nullptr;
    return window ? areHere(window->activeFocusItem(), window->contentItem(), region) : true;
}

bool RemindersKeys::areHere(const QQuickItem* focused, const QQuickItem* windowContent, const QQuickItem* region)
{
    if (!focused || focused == windowContent)
        return true;
    return region && (focused == region || region->isAncestorOf(focused));
}

} // namespace vantle

#include "moc_RemindersKeys.cpp"
