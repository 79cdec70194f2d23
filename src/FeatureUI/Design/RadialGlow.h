#pragma once

#include <QColor>
#include <QPointF>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <vector>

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
// Given a `backdrop` there, it is drawn as one opaque image of that
// backdrop's fill with the glow blended over it by the raster engine's own
// blend: the renderer then neither fills the backdrop under the glow nor
// blends the glow in the frames it draws (a copy in their place). The fill
// is the backdrop's gradient painted by QPainter, which in some rows of
// some sizes picks the colour-table step next to the one the renderer's
// Rectangle picks: one level of a channel there.
class RadialGlow : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)
    Q_PROPERTY(QPointF center READ center WRITE setCenter NOTIFY centerChanged FINAL)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged FINAL)
    // The Rectangle the glow lies on, its parent, or null. Its fill is drawn
    // under the glow on the software renderer when it is one the glow can
    // paint as the renderer does and nothing can show between the two: an
    // opaque colour or vertical gradient of opaque stops, no radius or
    // border, the glow on whole pixels inside it, no sibling drawn between
    // them and no opacity under one above the glow. Otherwise the glow is
    // blended as without one. Changes of the backdrop's colour, gradient
    // stops, radius, border, size and children are followed; the glow
    // reads the rest (another gradient, an ancestor's opacity or place)
    // when it is next updated or shown.
    Q_PROPERTY(QQuickItem* backdrop READ backdrop WRITE setBackdrop NOTIFY backdropChanged FINAL)

public:
    explicit RadialGlow(QQuickItem* parent = nullptr);

    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor& color);
    // The item's middle until set.
    [[nodiscard]] QPointF center() const;
    void setCenter(const QPointF& center);
    [[nodiscard]] qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    [[nodiscard]] QQuickItem* backdrop() const { return m_backdrop; }
    void setBackdrop(QQuickItem* backdrop);

    void paint(QPainter* painter) override;
    // Whether the software renderer's last image was drawn over the backdrop.
    [[nodiscard]] bool drawnOverBackdrop() const { return !m_drawnUnder.empty(); }

    // The small texture's image (`texels` of it) as the item paints it.
    [[nodiscard]] QImage renderTexels(QSize texels) const;
    // `texels` stretched to `pixels` as a renderer's nearest sampling
    // stretches a texture over a rectangle of that many device pixels.
    [[nodiscard]] static QImage stretched(const QImage& texels, QSize pixels);
    // `texels` over rows of an opaque fill (`under`, one colour a pixel
    // row), stretched to `pixels` as `stretched` does: the image the
    // renderer draws when it draws the stretched glow over that fill.
    [[nodiscard]] static QImage stretchedOver(const QImage& texels, QSize pixels, const std::vector<QRgb>& under);

signals:
    void colorChanged();
    void centerChanged();
    void radiusChanged();
    void backdropChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    // What the renderer draws under the glow: one colour for each of its
    // pixel rows, when the backdrop's fill can be drawn there (see
    // `backdrop`); empty otherwise.
    [[nodiscard]] std::vector<QRgb> fillUnder(qreal ratio, QSize pixels);
    void followGradient(QObject* gradient);
    void resizeTexture();
    void paintGlow(QPainter& painter) const;

    QColor m_color = Qt::transparent;
    QPointF m_center;
    bool m_centerSet = false;
    qreal m_radius = 0;
    QPointer<QQuickItem> m_backdrop;
    std::vector<QMetaObject::Connection> m_backdropWatch;
    QPointer<QObject> m_followedGradient;
    std::vector<QMetaObject::Connection> m_gradientWatch;
    // What the software renderer's image was made for.
    QSize m_drawnPixels;
    QSize m_drawnTexels;
    QColor m_drawnColor;
    QPointF m_drawnCenter;
    qreal m_drawnRadius = -1;
    std::vector<QRgb> m_drawnUnder;
};

} // namespace vantle
