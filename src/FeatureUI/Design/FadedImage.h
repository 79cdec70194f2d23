#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QUrl>
#include <QVector4D>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// An image painted to cover the item (cropped by the alignment, as an Image
// with PreserveAspectCrop), with its edges faded and, when `maskRadius` is
// set, cut to the rounded rectangle `maskRect` (item coordinates) with
// smooth edges. The result is worked out once on the CPU for each size and
// drawn with the plain texture pipeline every window already has, where a
// fading or masking shader would need a GL program of its own: one program
// fewer to compile on a first start and to keep in the driver after. The
// software renderer draws that image (render()) as a plain image node.
// Across (`fadeX`) and down (`fadeY`), as fractions of the item, the
// opacity rises from 0 at x to 1 at y and falls back to 0 from z to w; the
// two multiply, and a stop pair that is equal leaves that side unfaded.
class FadedImage : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT

    // A file, a resource or image://<provider>/<id> of the item's engine.
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged FINAL)
    Q_PROPERTY(bool ready READ isReady NOTIFY readyChanged FINAL)
    Q_PROPERTY(int horizontalAlignment READ horizontalAlignment WRITE setHorizontalAlignment NOTIFY horizontalAlignmentChanged FINAL)
    Q_PROPERTY(int verticalAlignment READ verticalAlignment WRITE setVerticalAlignment NOTIFY verticalAlignmentChanged FINAL)
    Q_PROPERTY(QVector4D fadeX READ fadeX WRITE setFadeX NOTIFY fadeXChanged FINAL)
    Q_PROPERTY(QVector4D fadeY READ fadeY WRITE setFadeY NOTIFY fadeYChanged FINAL)
    Q_PROPERTY(QRectF maskRect READ maskRect WRITE setMaskRect NOTIFY maskRectChanged FINAL)
    Q_PROPERTY(qreal maskRadius READ maskRadius WRITE setMaskRadius NOTIFY maskRadiusChanged FINAL)

public:
    explicit FadedImage(QQuickItem* parent = nullptr);

    [[nodiscard]] QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    // The source loaded and not empty.
    [[nodiscard]] bool isReady() const { return !m_image.isNull(); }
    [[nodiscard]] int horizontalAlignment() const { return m_horizontalAlignment; }
    void setHorizontalAlignment(int alignment);
    [[nodiscard]] int verticalAlignment() const { return m_verticalAlignment; }
    void setVerticalAlignment(int alignment);
    [[nodiscard]] QVector4D fadeX() const { return m_fadeX; }
    void setFadeX(const QVector4D& stops);
    [[nodiscard]] QVector4D fadeY() const { return m_fadeY; }
    void setFadeY(const QVector4D& stops);
    [[nodiscard]] QRectF maskRect() const { return m_maskRect; }
    void setMaskRect(const QRectF& rect);
    [[nodiscard]] qreal maskRadius() const { return m_maskRadius; }
    void setMaskRadius(qreal radius);

    // What the item draws, `size` points at `ratio` device pixels a point
    // (premultiplied; transparent when there is no image).
    [[nodiscard]] QImage render(QSizeF size, qreal ratio) const;

    void paint(QPainter* painter) override;

signals:
    void sourceChanged();
    void readyChanged();
    void horizontalAlignmentChanged();
    void verticalAlignmentChanged();
    void fadeXChanged();
    void fadeYChanged();
    void maskRectChanged();
    void maskRadiusChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    void load();
    void changed();
    [[nodiscard]] static bool fades(const QVector4D& stops);
    [[nodiscard]] bool masks() const;
    void drawCover(QPainter& painter, QSizeF size, qreal ratio) const;
    void drawMask(QPainter& painter, QSizeF size) const;
    void draw(QPainter& painter, QSizeF size, qreal ratio) const;

    QUrl m_source;
    QImage m_image;
    int m_horizontalAlignment = Qt::AlignHCenter;
    int m_verticalAlignment = Qt::AlignVCenter;
    QVector4D m_fadeX { 0, 0, 1, 1 };
    QVector4D m_fadeY { 0, 0, 1, 1 };
    QRectF m_maskRect;
    qreal m_maskRadius = 0;
    // The software renderer's image wants making again; the pixel ratio it
    // was made at.
    bool m_stale = true;
    qreal m_drawnRatio = 0;
};

} // namespace vantle
