#include "RadialGlow.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace vantle {

namespace {

// Points per texel each way: up to 4 for a wide glow, whose ramp is
// smooth over many points; a small one keeps every pixel.
qreal textureStep(qreal radius)
{
    return std::clamp(radius / 128, 1.0, 4.0);
}

} // namespace

RadialGlow::RadialGlow(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(false);
    setMipmap(false);
    // Nearest texels, not filtered: a ramp spans at least 128 texels, so
    // neighbours differ by two levels of 8 bits at most (under one for the
    // canvas's faint glow) and the steps do not show, while the software
    // rasteriser fills an unfiltered texture at well under the cost of a
    // filtered one, in every frame the window draws.
    setSmooth(false);
}

void RadialGlow::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    update();
    emit colorChanged();
}

QPointF RadialGlow::center() const
{
    return m_centerSet ? m_center : QPointF(width() / 2, height() / 2);
}

void RadialGlow::setCenter(const QPointF& center)
{
    if (m_centerSet && m_center == center)
        return;
    m_center = center;
    m_centerSet = true;
    update();
    emit centerChanged();
}

void RadialGlow::setRadius(qreal radius)
{
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    resizeTexture();
    emit radiusChanged();
}

void RadialGlow::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        resizeTexture();
        if (!m_centerSet)
            emit centerChanged();
    }
}

void RadialGlow::resizeTexture()
{
    const qreal step = textureStep(m_radius);
    setTextureSize(
        QSize(std::max(1, static_cast<int>(std::ceil(width() / step))), std::max(1, static_cast<int>(std::ceil(height() / step)))));
    update();
}

void RadialGlow::paint(QPainter* painter)
{
    if (m_radius <= 0 || m_color.alpha() == 0)
        return;
    QColor outer = m_color;
    outer.setAlpha(0);
    QRadialGradient gradient(center(), m_radius);
    gradient.setColorAt(0, m_color);
    gradient.setColorAt(1, outer);
    painter->fillRect(QRectF(0, 0, width(), height()), gradient);
}

} // namespace vantle
