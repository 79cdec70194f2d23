/*
 * Paints a square thumbnail that is fetched asynchronously from a shared cache. Changes to source,
 * size, window or pixel ratio lead to refresh(), which asks the cache for an image at the current
 * pixel size. A miss leaves the item empty until the cache's loaded signal brings it back to
 * refresh(), which then picks up the result.
 */
#include "FeatureUI/Design/NoteThumbnailImage.h"

#include "FeatureUI/Design/NoteThumbnailCache.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace vantle {

NoteThumbnailImage::NoteThumbnailImage(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setCache(NoteThumbnailCache::instance());
}

void NoteThumbnailImage::setCache(NoteThumbnailCache* cache)
{
    if (m_cache == cache)
        return;
    if (m_cache)
        disconnect(m_cache, nullptr, this, nullptr);
    m_cache = cache;
    if (m_cache)
        connect(m_cache, &NoteThumbnailCache::loaded, this, [this](const QUrl& url, int side) {
            // The signal reaches every item on this cache; a load for a former source or size is
            // ignored.
            if (url == m_source && side == pixelSide())
                refresh();
        });
    refresh();
}

void NoteThumbnailImage::setSource(const QUrl& source)
{
    if (m_source == source)
        return;
    m_source = source;
    emit sourceChanged();
    refresh();
}

void NoteThumbnailImage::setRadius(qreal radius)
{
    // qFuzzyCompare is unreliable around zero, and 0 is a normal radius, so both sides are shifted
    // by 1.
    if (qFuzzyCompare(1 + radius, 1 + m_radius))
        return;
    m_radius = radius;
    emit radiusChanged();
    update();
}

int NoteThumbnailImage::pixelSide() const
{
    const double ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // Rounded up so the image has no fewer pixels than the square needs: 25 units at ratio 1.5
    // give 37.5, so 38.
    return int(std::ceil(std::min(width(), height()) * ratio));
}

void NoteThumbnailImage::refresh()
{
    // Taken before m_image is replaced, so readyChanged fires only when readiness flips, not when
    // one image follows another.
    const bool wasReady = ready();
    const int side = pixelSide();
    m_image = (m_cache && side > 0 && !m_source.isEmpty()) ? m_cache->image(m_source, side) : QImage();
    if (wasReady != ready())
        emit readyChanged();
    update();
}

void NoteThumbnailImage::paint(QPainter* painter)
{
    if (m_image.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const double side = std::min(width(), height());
    // A 40 × 30 item gets a 30 × 30 frame at x 5, y 0.
    const QRectF frame((width() - side) / 2, (height() - side) / 2, side, side);
    if (m_radius > 0) {
        QPainterPath rounded;
        rounded.addRoundedRect(frame, m_radius, m_radius);
        painter->setClipPath(rounded);
    }
    painter->drawImage(frame, m_image);
}

void NoteThumbnailImage::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // Moving the item leaves its pixel size alone, so only a resize asks the cache again.
    if (newGeometry.size() != oldGeometry.size())
        refresh();
}

void NoteThumbnailImage::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickPaintedItem::itemChange(change, value);
    // Either change can alter the ratio pixelSide() uses, and with it the cache key.
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged)
        refresh();
}

} // namespace vantle

#include "moc_NoteThumbnailImage.cpp"
