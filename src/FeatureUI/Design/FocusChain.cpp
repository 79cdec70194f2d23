#include "FeatureUI/Design/FocusChain.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>

namespace vantle {

FocusChain::FocusChain(QObject* parent)
    : QObject(parent)
{ }

bool FocusChain::leave(QQuickItem* region, bool forward)
{
    if (!region || !region->window())
        return false;
    const auto inside = [region](const QQuickItem* item) { return item == region || region->isAncestorOf(item); };
    QQuickItem* from = region->window()->activeFocusItem();
    if (!from || !inside(from))
        from = region;
    // The chain is a ring: coming back to a stop already passed means every
    // stop lies in the region.
    QSet<QQuickItem*> passed { from };
    for (QQuickItem* at = from->nextItemInFocusChain(forward); at && !passed.contains(at); at = at->nextItemInFocusChain(forward)) {
        if (!inside(at)) {
            at->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
        passed.insert(at);
    }
    return false;
}

} // namespace vantle

#include "moc_FocusChain.cpp"
