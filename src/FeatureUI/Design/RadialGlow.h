#pragma once

#include <QColor>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// A radial glow: `color` at `center` fading to transparent at `radius`,
// painted into a texture at up to a quarter of the item's size and stretched
// (the ramp is smooth, so the stretch does not show). It draws with the
// plain texture pipeline every window already uses, where a shape's
// gradient fill would need a pipeline of its own: one shader fewer to build
// on a first start.
// On the software renderer the stretch is done once, into an image at the
// drawn size with the same nearest texels the renderer's stretch picks: it
// then copies that image in every frame, which costs it a fraction of
// stretching the small one (a window-corner glow is half a million pixels).
class RadialGlow : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)
    Q_PROPERTY(QPointF center READ center WRITE setCenter NOTIFY centerChanged FINAL)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged FINAL)

public:
    explicit RadialGlow(QQuickItem* parent = nullptr);

    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor& color);
    // The item's middle until set.
    [[nodiscard]] QPointF center() const;
    void setCenter(const QPointF& center);
    [[nodiscard]] qreal radius() const { return m_radius; }
    void setRadius(qreal radius);

    void paint(QPainter* painter) override;

    // The small texture's image (`texels` of it) as the item paints it.
    [[nodiscard]] QImage renderTexels(QSize texels) const;
    // `texels` stretched to `pixels` as a renderer's nearest sampling
    // stretches a texture over a rectangle of that many device pixels.
    [[nodiscard]] static QImage stretched(const QImage& texels, QSize pixels);

signals:
    void colorChanged();
    void centerChanged();
    void radiusChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    void resizeTexture();
    void paintGlow(QPainter& painter) const;

    QColor m_color = Qt::transparent;
    QPointF m_center;
    bool m_centerSet = false;
    qreal m_radius = 0;
    // What the software renderer's image was made for.
    QSize m_drawnPixels;
    QSize m_drawnTexels;
    QColor m_drawnColor;
    QPointF m_drawnCenter;
    qreal m_drawnRadius = -1;
};

} // namespace vantle
