#pragma once

#include <QColor>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// A soft shadow under a rectangle, capsule or circle of this item's size: a
// glow worked out over the shape, never a blur of the content above it. The
// glow reaches `blur` past the shape's edges, offset by (offsetX, offsetY).
//
// Its strength is the product of two edge ramps (smoothstep over the blur
// and twice the corner), squared, so it splits into one corner's values:
// the item draws nine patches of a small texture of that corner (64 × 64
// texels whatever its size, one per colour, shared by a window's shadows)
// in a single node. A shader over the whole area, drawn into a layer per
// shadow, cost a render pass and a texture of the shadow's full size for
// each one that appeared.
class ShadowRect : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(Shape shape READ shape WRITE setShape NOTIFY shapeChanged FINAL)
    // The rectangle's corner radius (at most half the shorter side).
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged FINAL)
    Q_PROPERTY(qreal blur READ blur WRITE setBlur NOTIFY blurChanged FINAL)
    Q_PROPERTY(qreal offsetX READ offsetX WRITE setOffsetX NOTIFY offsetXChanged FINAL)
    Q_PROPERTY(qreal offsetY READ offsetY WRITE setOffsetY NOTIFY offsetYChanged FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)
    // The shape's corner radius: the radius for a rectangle, half the
    // shorter side for a capsule or circle.
    Q_PROPERTY(qreal shapeRadius READ shapeRadius NOTIFY shapeRadiusChanged FINAL)

public:
    enum Shape { Rectangle, Capsule, Circle };
    Q_ENUM(Shape)

    explicit ShadowRect(QQuickItem* parent = nullptr);

    [[nodiscard]] Shape shape() const { return m_shape; }
    [[nodiscard]] qreal radius() const { return m_radius; }
    [[nodiscard]] qreal blur() const { return m_blur; }
    [[nodiscard]] qreal offsetX() const { return m_offsetX; }
    [[nodiscard]] qreal offsetY() const { return m_offsetY; }
    [[nodiscard]] QColor color() const { return m_color; }
    [[nodiscard]] qreal shapeRadius() const;
    void setShape(Shape shape);
    void setRadius(qreal radius);
    void setBlur(qreal blur);
    void setOffsetX(qreal offsetX);
    void setOffsetY(qreal offsetY);
    void setColor(const QColor& color);

signals:
    void shapeChanged();
    void radiusChanged();
    void blurChanged();
    void offsetXChanged();
    void offsetYChanged();
    void colorChanged();
    void shapeRadiusChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void reshape(qreal oldShapeRadius);

    Shape m_shape = Rectangle;
    qreal m_radius = 0;
    qreal m_blur = 8;
    qreal m_offsetX = 0;
    qreal m_offsetY = 0;
    QColor m_color = QColor::fromRgbF(0, 0, 0, 0.25F);
};

} // namespace vantle
