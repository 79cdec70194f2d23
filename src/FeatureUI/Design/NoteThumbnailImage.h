#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace vantle {

class NoteThumbnailCache;

// Draws a note's preview image from the thumbnail cache at the item's pixel
// size. `ready` stays false until the image is there (or for good when the
// file gives none), so the tile can show its fallback meanwhile.
class NoteThumbnailImage : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged FINAL)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged FINAL)
    // The corner radius the image is clipped to (0: square).
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged FINAL)

public:
    explicit NoteThumbnailImage(QQuickItem* parent = nullptr);

    [[nodiscard]] QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    [[nodiscard]] bool ready() const { return !m_image.isNull(); }
    [[nodiscard]] qreal radius() const { return m_radius; }
    void setRadius(qreal radius);

    // The cache this item reads; the process-wide one unless set (tests).
    void setCache(NoteThumbnailCache* cache);

    void paint(QPainter* painter) override;

signals:
    void sourceChanged();
    void readyChanged();
    void radiusChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    [[nodiscard]] int pixelSide() const;
    void refresh();

    QUrl m_source;
    QImage m_image;
    qreal m_radius = 0;
    QPointer<NoteThumbnailCache> m_cache;
};

} // namespace vantle
