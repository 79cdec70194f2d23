/*
 * Feeds a swipe controller from a Qt Quick item and lets other items opt out of being a place
 * where a swipe starts. Items that opt out enter one process-wide list, which the area's callback
 * turns into scene rectangles for its own window. Changes of window, enabled state or mode, and
 * completion, all lead to sync(), which sets the filter before it starts or stops the controller.
 */
#include "FeatureUI/Notch/NotchSwipeArea.h"

#include <QPointer>
#include <QQuickWindow>

namespace vantle {

namespace {

QList<QPointer<NotchSwipeAttached>>& excludedItems()
{
    static QList<QPointer<NotchSwipeAttached>> items;
    return items;
}

} // namespace

NotchSwipeAttached::NotchSwipeAttached(QObject* parent)
    : QObject(parent)
{ }

NotchSwipeAttached::~NotchSwipeAttached()
{
    // Still matches the stored entry, because QObject clears its guarded pointers only in its own
    // destructor, which runs after this one.
    excludedItems().removeAll(QPointer<NotchSwipeAttached>(this));
}

void NotchSwipeAttached::setExcluded(bool excluded)
{
    // Besides sparing the signal, this keeps an object from being listed twice.
    if (excluded == m_excluded)
        return;
    m_excluded = excluded;
    if (excluded)
        excludedItems().append(QPointer<NotchSwipeAttached>(this));
    else
        excludedItems().removeAll(QPointer<NotchSwipeAttached>(this));
    emit excludedChanged();
}

QList<QRectF> NotchSwipeAttached::excludedFrames(const QWindow* window)
{
    QList<QRectF> frames;
    // Entries whose object is gone must leave first, as the loop dereferences without a null
    // check.
    excludedItems().removeAll(QPointer<NotchSwipeAttached>());
    for (const QPointer<NotchSwipeAttached>& attached : excludedItems()) {
        auto* item = qobject_cast<QQuickItem*>(attached->parent());
        // An attached object whose parent is not a Qt Quick item is skipped too.
        if (!item || item->window() != window || !item->isVisible())
            continue;
        frames.append(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())));
    }
    return frames;
}

NotchSwipeArea::NotchSwipeArea(QQuickItem* parent)
    : QQuickItem(parent)
{
    m_controller.onSwipe = [this](int direction) { emit swiped(direction); };
}

void NotchSwipeArea::setBoundsOnly(bool boundsOnly)
{
    if (boundsOnly == m_boundsOnly)
        return;
    m_boundsOnly = boundsOnly;
    emit boundsOnlyChanged();
    sync();
}

void NotchSwipeArea::componentComplete()
{
    QQuickItem::componentComplete();
    sync();
}

void NotchSwipeArea::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // Not the enabledChanged signal: an area deleted under a disabled parent
    // becomes enabled as its base class unparents it, after this class's
    // members (the controller) are gone; the virtual is no longer ours then.
    if (change == ItemSceneChange || change == ItemEnabledHasChanged)
        sync();
}

// Safe to repeat: it rebuilds the whole setup from the current state, so callers need not know
// what changed.
void NotchSwipeArea::sync()
{
    m_controller.setWindow(window());
    QPointer<NotchSwipeArea> self(this);
    if (m_boundsOnly) {
        // Read when a gesture begins, so the item's current place counts.
        m_controller.setExclusions({});
        m_controller.setInclusion([self]() -> std::optional<QRectF> {
            if (!self)
                return QRectF();
            return self->mapRectToScene(QRectF(0, 0, self->width(), self->height()));
        });
    } else {
        // One mode's filter is cleared as the other's is set, so the two never apply together.
        m_controller.setInclusion({});
        m_controller.setExclusions(
            [self]() -> QList<QRectF> { return self ? NotchSwipeAttached::excludedFrames(self->window()) : QList<QRectF> {}; });
    }
    // A property set during QML creation ends in stop() here; componentComplete() then syncs
    // again.
    if (isEnabled() && window() && isComponentComplete())
        m_controller.start();
    else
        m_controller.stop();
}

} // namespace vantle

#include "moc_NotchSwipeArea.cpp"
