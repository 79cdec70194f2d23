#pragma once

#include <QColor>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// The glow of a shadow: a soft rectangle, `color` times the square of the
// product of two edge ramps whose widths (`rampX`, `rampY`, fractions of the
// item's width and height) set the blur and the corners' roundness. Each
// pixel is worked out once into a texture when the size or a value
// changes, and the texture is then only drawn: the glow needs no pipeline of
// its own (one shader fewer to build on a first start) and no offscreen
// layer.
class ShadowGlow : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)
    Q_PROPERTY(qreal rampX READ rampX WRITE setRampX NOTIFY rampXChanged FINAL)
    Q_PROPERTY(qreal rampY READ rampY WRITE setRampY NOTIFY rampYChanged FINAL)

public:
    explicit ShadowGlow(QQuickItem* parent = nullptr);

    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor& color);
    [[nodiscard]] qreal rampX() const { return m_rampX; }
    void setRampX(qreal ramp);
    [[nodiscard]] qreal rampY() const { return m_rampY; }
    void setRampY(qreal ramp);

    // The glow at `pixels` device pixels, premultiplied.
    [[nodiscard]] static QImage render(QSize pixels, const QColor& color, qreal rampX, qreal rampY);

signals:
    void colorChanged();
    void rampXChanged();
    void rampYChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void changed();

    QColor m_color = Qt::transparent;
    qreal m_rampX = 0;
    qreal m_rampY = 0;
    bool m_textureDirty = true;
};

} // namespace vantle
