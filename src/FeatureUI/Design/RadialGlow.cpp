#include "RadialGlow.h"

#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace vantle {

namespace {

// One texel for this many points each way.
constexpr qreal textureStep = 4;

} // namespace

RadialGlow::RadialGlow(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(false);
    setMipmap(false);
}

void RadialGlow::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    update();
    emit colorChanged();
}

void RadialGlow::setCenter(const QPointF& center)
{
    if (m_center == center)
        return;
    m_center = center;
    update();
    emit centerChanged();
}

void RadialGlow::setRadius(qreal radius)
{
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    update();
    emit radiusChanged();
}

void RadialGlow::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        resizeTexture();
}

void RadialGlow::resizeTexture()
{
    setTextureSize(QSize(
        std::max(1, static_cast<int>(std::ceil(width() / textureStep))), std::max(1, static_cast<int>(std::ceil(height() / textureStep)))));
    update();
}

void RadialGlow::paint(QPainter* painter)
{
    if (m_radius <= 0 || m_color.alpha() == 0)
        return;
    QColor outer = m_color;
    outer.setAlpha(0);
    QRadialGradient gradient(m_center, m_radius);
    gradient.setColorAt(0, m_color);
    gradient.setColorAt(1, outer);
    painter->fillRect(QRectF(0, 0, width(), height()), gradient);
}

} // namespace vantle
