/*
 * Draws a soft-edged rectangle from a texture computed on the CPU. Setters and size changes mark
 * the texture stale and ask for a repaint; updatePaintNode then calls render for a new image if
 * the old one no longer fits, and otherwise reuses the texture its node owns.
 */
#include "ShadowGlow.h"

#include <QImage>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace vantle {

namespace {

// GLSL's smoothstep(0, edge, t).
double smoothRamp(double edge, double t)
{
    const double x = std::clamp(t / edge, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

// The ramp at each pixel's centre across `count` pixels: it rises from the
// edges over `ramp` (a fraction of the whole) towards the middle.
std::vector<double> rampAcross(int count, qreal ramp)
{
    // A zero-width ramp would be undefined.
    const double edge = std::max(ramp, 1e-4);
    std::vector<double> values(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // With `count` 4 and `ramp` 0.25 the centres lie 0.125, 0.375, 0.375 and 0.125 from the
        // nearer edge, giving 0.5, 1, 1, 0.5. A ramp above 0.5 never reaches 1.
        const double t = (i + 0.5) / count;
        values[static_cast<size_t>(i)] = smoothRamp(edge, 0.5 - std::abs(0.5 - t));
    }
    return values;
}

} // namespace

ShadowGlow::ShadowGlow(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

void ShadowGlow::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    changed();
    emit colorChanged();
}

void ShadowGlow::setRampX(qreal ramp)
{
    if (m_rampX == ramp)
        return;
    m_rampX = ramp;
    changed();
    emit rampXChanged();
}

void ShadowGlow::setRampY(qreal ramp)
{
    if (m_rampY == ramp)
        return;
    m_rampY = ramp;
    changed();
    emit rampYChanged();
}

void ShadowGlow::changed()
{
    m_textureDirty = true;
    update();
}

void ShadowGlow::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A move alone keeps the texture, as its pixels depend on the size and not on the position.
    if (newGeometry.size() != oldGeometry.size())
        changed();
    else if (newGeometry != oldGeometry)
        update();
}

QImage ShadowGlow::render(QSize pixels, const QColor& color, qreal rampX, qreal rampY)
{
    QImage image(pixels, QImage::Format_RGBA8888_Premultiplied);
    const std::vector<double> across = rampAcross(pixels.width(), rampX);
    const std::vector<double> down = rampAcross(pixels.height(), rampY);
    const double alpha = color.alphaF();
    const double channels[4] = { color.redF() * alpha, color.greenF() * alpha, color.blueF() * alpha, alpha };
    const auto pixel = [&](double strength) {
        // Squares the product of the two ramps: strength 0.5 in opaque white gives 63.75, stored
        // as 64 by the rounding below.
        const double glow = 255 * strength * strength;
        quint32 value = 0;
        // Written byte by byte in memory order, red first, as the image format lays them out on
        // any endianness.
        uchar* bytes = reinterpret_cast<uchar*>(&value);
        for (int c = 0; c < 4; ++c)
            bytes[c] = static_cast<uchar>(channels[c] * glow + 0.5);
        return value;
    };
    // The glow is a product of a ramp across and one down, each flat past
    // its edges: a row's middle is one colour, and every row past the ramps
    // down is the same, worked out once and copied.
    const int width = pixels.width();
    int flatFrom = 0;
    // Comparing with exactly 1 works because smoothRamp clamps, and its curve gives exactly 1
    // there. If no column reaches 1, both bounds end at `width`, the flat span is empty and the
    // first loop in `fill` covers the whole line.
    while (flatFrom < width && across[static_cast<size_t>(flatFrom)] < 1)
        ++flatFrom;
    int flatTo = width;
    while (flatTo > flatFrom && across[static_cast<size_t>(flatTo - 1)] < 1)
        --flatTo;
    const auto fill = [&](quint32* line, double row) {
        for (int x = 0; x < flatFrom; ++x)
            line[x] = pixel(across[static_cast<size_t>(x)] * row);
        std::fill(line + flatFrom, line + flatTo, pixel(row));
        for (int x = flatTo; x < width; ++x)
            line[x] = pixel(across[static_cast<size_t>(x)] * row);
    };
    std::vector<quint32> middle(static_cast<size_t>(width));
    fill(middle.data(), 1);
    for (int y = 0; y < pixels.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        const double row = down[static_cast<size_t>(y)];
        if (row >= 1)
            std::memcpy(line, middle.data(), middle.size() * sizeof(quint32));
        else
            fill(line, row);
    }
    return image;
}

QSGNode* ShadowGlow::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    auto* node = static_cast<QSGImageNode*>(old);
    QQuickWindow* shown = window();
    const qreal ratio = shown ? shown->effectiveDevicePixelRatio() : 1;
    // Rounded up so a fractional size is fully covered: 10.5 wide at ratio 1.5 is 15.75, so 16
    // pixels.
    const QSize pixels(static_cast<int>(std::ceil(width() * ratio)), static_cast<int>(std::ceil(height() * ratio)));
    if (!shown || pixels.isEmpty() || m_color.alpha() == 0) {
        delete node;
        // The texture goes with the node that owns it, so the next node has to start with a fresh
        // one.
        m_textureDirty = true;
        return nullptr;
    }
    if (!node) {
        node = shown->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        m_textureDirty = true;
    }
    // The size check also catches a new device pixel ratio, which changes the pixels needed
    // without passing through geometryChange.
    if (m_textureDirty || !node->texture() || node->texture()->textureSize() != pixels) {
        node->setTexture(shown->createTextureFromImage(render(pixels, m_color, m_rampX, m_rampY)));
        m_textureDirty = false;
    }
    // Set on every pass, in item units: the item can change size slightly and still round up to
    // the same pixel count.
    node->setRect(boundingRect());
    return node;
}

} // namespace vantle
