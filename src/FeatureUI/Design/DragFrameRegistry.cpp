/*
 * Maps keys to items and works out their rectangles in the root's coordinates on each request,
 * storing no geometry. Items, clips and the root are held by weak pointers, so a destroyed one
 * reads as null and yields an empty rectangle. A clip is kept in a second table under the same
 * key, and the two tables have to be changed together.
 */
#include "FeatureUI/Design/DragFrameRegistry.h"

#include <algorithm>

namespace vantle {

bool frameContains(const QRectF& frame, QPointF point)
{
    if (frame.isEmpty())
        return false;
    const QRectF normal = frame.normalized();
    // Half-open edges give a shared border one owner: of frames spanning 0 to 10 and 10 to 20, x =
    // 10 lies only in the second.
    return point.x() >= normal.left() && point.x() < normal.right() && point.y() >= normal.top() && point.y() < normal.bottom();
}

DragFrameRegistry::DragFrameRegistry(QObject* parent)
    : QObject(parent)
{ }

void DragFrameRegistry::setRoot(QQuickItem* root)
{
    if (m_root == root)
        return;
    m_root = root;
    emit rootChanged();
}

void DragFrameRegistry::setItem(const QString& key, QQuickItem* item)
{
    if (!item) {
        remove(key);
        return;
    }
    m_items.insert(key, item);
    // A clip left from an earlier registration would cut the new item. setClippedItem() therefore
    // adds its own clip after this call, not before.
    m_clips.remove(key);
}

void DragFrameRegistry::setClippedItem(const QString& key, QQuickItem* item, QQuickItem* clip)
{
    setItem(key, item);
    if (item && clip)
        m_clips.insert(key, clip);
}

void DragFrameRegistry::remove(const QString& key)
{
    m_items.remove(key);
    m_clips.remove(key);
}

void DragFrameRegistry::removeItem(const QString& key, QQuickItem* item)
{
    const auto found = m_items.constFind(key);
    // A null pointer means the registered item is already destroyed, so its entry is dropped
    // whoever asks.
    if (found != m_items.cend() && (found->isNull() || found->data() == item))
        remove(key);
}

QRectF DragFrameRegistry::frameOf(QQuickItem* item) const
{
    if (!item || !m_root || !item->isVisible() || item->width() <= 0 || item->height() <= 0)
        return {};
    bool inside = false;
    // Mapping would also give a rectangle for an item in another tree, so the parent chain is
    // checked first; the root itself counts as inside.
    for (QQuickItem* up = item; up; up = up->parentItem())
        if (up == m_root) {
            inside = true;
            break;
        }
    if (!inside)
        return {};
    return item->mapRectToItem(m_root, QRectF(0, 0, item->width(), item->height()));
}

QRectF DragFrameRegistry::frameOf(const QString& key, QQuickItem* item) const
{
    const QRectF rect = frameOf(item);
    const auto clip = m_clips.constFind(key);
    if (rect.isEmpty() || clip == m_clips.cend())
        return rect;
    // A clip that is gone or hidden shows nothing of the item.
    const QRectF visible = rect.intersected(frameOf(clip->data()));
    return visible.isEmpty() ? QRectF() : visible;
}

QRectF DragFrameRegistry::frame(const QString& key) const
{
    return frameOf(key, m_items.value(key));
}

QHash<QString, QRectF> DragFrameRegistry::frames() const
{
    QHash<QString, QRectF> result;
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it)
        if (const QRectF rect = frameOf(it.key(), it.value()); !rect.isEmpty())
            result.insert(it.key(), rect);
    return result;
}

QStringList DragFrameRegistry::keys() const
{
    QStringList result = frames().keys();
    // The hash has no stable order, so sorting makes the result repeatable.
    std::sort(result.begin(), result.end());
    return result;
}

} // namespace vantle

#include "moc_DragFrameRegistry.cpp"
