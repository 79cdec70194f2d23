#include "FeatureUI/MainWindow/FocusHandBack.h"

#include <QQuickItem>

namespace vantle {

namespace {

// A Loader (or a slot like one) whose content is gone.
bool isEmptySlot(const QQuickItem* item)
{
    return item->inherits("QQuickLoader") && item->property("item").value<QObject*>() == nullptr;
}

} // namespace

bool FocusHandBack::isStray(const QQuickItem* focused, const QQuickItem* home, const QQuickItem* view, const QQuickItem* overlay)
{
    if (focused == nullptr || !focused->isVisible())
        return true;
    if (focused == home)
        return isEmptySlot(home);
    // A container of the page or a slot whose content went holds no keys of its own.
    for (const QQuickItem* above = home ? home->parentItem() : nullptr; above != nullptr; above = above->parentItem()) {
        if (above == focused)
            return true;
    }
    if (isEmptySlot(focused))
        return true;
    for (const QQuickItem* above = focused; above != nullptr; above = above->parentItem()) {
        if (above == view || above == overlay)
            return false;
    }
    return true;
}

} // namespace vantle
