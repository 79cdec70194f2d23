#include "RadialGlow.h"

#include <QPainter>
#include <QQuickWindow>
#include <QRadialGradient>
#include <QSGImageNode>
#include <QSGRendererInterface>

#include <algorithm>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <vector>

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
    paintGlow(*painter);
}

void RadialGlow::paintGlow(QPainter& painter) const
{
    if (m_radius <= 0 || m_color.alpha() == 0)
        return;
    QColor outer = m_color;
    outer.setAlpha(0);
    QRadialGradient gradient(center(), m_radius);
    gradient.setColorAt(0, m_color);
    gradient.setColorAt(1, outer);
    painter.fillRect(QRectF(0, 0, width(), height()), gradient);
}

QImage RadialGlow::renderTexels(QSize texels) const
{
    QImage image(texels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (width() <= 0 || height() <= 0)
        return image;
    QPainter painter(&image);
    painter.scale(texels.width() / width(), texels.height() / height());
    paintGlow(painter);
    return image;
}

QImage RadialGlow::stretched(const QImage& texels, QSize pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (texels.isNull() || pixels.isEmpty())
        return image;
    // The texel under each pixel's centre, in the 16.16 fixed point steps
    // the raster engine's nearest stretch takes, so the same texel is picked.
    const auto step = [](int from, int to) { return static_cast<int>(65536 * (static_cast<qreal>(from) / to)); };
    const auto first = [](int from, int to) { return static_cast<int>(0.5 * (static_cast<qreal>(from) / to) * 65536); };
    const int stepX = step(texels.width(), pixels.width());
    const int stepY = step(texels.height(), pixels.height());
    // A texel covers a run of neighbouring pixels (four for a wide glow):
    // a row is written run by run, each a fill of one value.
    struct Run {
        int texel;
        int length;
    };
    std::vector<Run> runs;
    const int lastColumn = texels.width() - 1;
    for (int x = 0, at = first(texels.width(), pixels.width()); x < pixels.width(); ++x, at += stepX) {
        const int texel = std::min(at >> 16, lastColumn);
        if (!runs.empty() && runs.back().texel == texel)
            ++runs.back().length;
        else
            runs.push_back({ texel, 1 });
    }
    const int width = pixels.width();
    const qsizetype stride = image.bytesPerLine();
    uchar* const bits = image.bits();
    const uchar* const texelBits = texels.constBits();
    const qsizetype texelStride = texels.bytesPerLine();
    // The common stretch, four pixels to each of a row's texels in turn:
    // four texels read together and each spread over its four pixels.
    bool fours = true;
    for (size_t i = 0; i < runs.size() && fours; ++i)
        fours = runs[i].length == 4 && runs[i].texel == runs.front().texel + static_cast<int>(i);
    int source = -1;
    const QRgb* previous = nullptr;
    const int lastRow = texels.height() - 1;
    const int height = pixels.height();
    for (int y = 0, at = first(texels.height(), height); y < height; ++y, at += stepY) {
        auto* out = reinterpret_cast<QRgb*>(bits + y * stride);
        const int row = std::min(at >> 16, lastRow);
        // A row of the same texels as the one above is a copy of it.
        if (row == source && previous) {
            std::copy(previous, previous + width, out);
        } else {
            const auto* in = reinterpret_cast<const QRgb*>(texelBits + row * texelStride);
            QRgb* to = out;
#if defined(__SSE2__)
            if (fours) {
                const QRgb* texel = in + runs.front().texel;
                const auto count = static_cast<int>(runs.size());
                int i = 0;
                for (; i + 4 <= count; i += 4) {
                    const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texel + i));
                    auto* spread = reinterpret_cast<__m128i*>(to + 4 * i);
                    _mm_storeu_si128(spread, _mm_shuffle_epi32(four, 0x00));
                    _mm_storeu_si128(spread + 1, _mm_shuffle_epi32(four, 0x55));
                    _mm_storeu_si128(spread + 2, _mm_shuffle_epi32(four, 0xaa));
                    _mm_storeu_si128(spread + 3, _mm_shuffle_epi32(four, 0xff));
                }
                for (; i < count; ++i)
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 4 * i), _mm_set1_epi32(static_cast<int>(texel[i])));
                source = row;
                previous = out;
                continue;
            }
#endif
            for (const Run& run : runs) {
                const QRgb value = in[run.texel];
                if (run.length == 4) {
                    // The common run, as one store.
                    const QRgb four[4] = { value, value, value, value };
                    std::memcpy(to, four, sizeof four);
                    to += 4;
                } else {
                    to = std::fill_n(to, run.length, value);
                }
            }
        }
        source = row;
        previous = out;
    }
    return image;
}

QSGNode* RadialGlow::updatePaintNode(QSGNode* old, UpdatePaintNodeData* data)
{
    QQuickWindow* view = window();
    if (!view || view->rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
        return QQuickPaintedItem::updatePaintNode(old, data);
    const qreal ratio = view->effectiveDevicePixelRatio();
    const QSize pixels(qRound(width() * ratio), qRound(height() * ratio));
    const QSize texels = textureSize();
    if (pixels.isEmpty() || texels.isEmpty() || m_radius <= 0 || m_color.alpha() == 0) {
        delete old;
        m_drawnPixels = QSize();
        return nullptr;
    }
    const QRectF rect(0, 0, width(), height());
    if (old && pixels == m_drawnPixels && texels == m_drawnTexels && m_color == m_drawnColor && center() == m_drawnCenter
        && qFuzzyCompare(m_radius, m_drawnRadius)) {
        static_cast<QSGImageNode*>(old)->setRect(rect);
        return old;
    }
    // A new image gets a new node, which owns its texture; the old node
    // takes the old texture with it.
    delete old;
    m_drawnPixels = pixels;
    m_drawnTexels = texels;
    m_drawnColor = m_color;
    m_drawnCenter = center();
    m_drawnRadius = m_radius;
    QSGImageNode* node = view->createImageNode();
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Nearest);
    node->setTexture(view->createTextureFromImage(stretched(renderTexels(texels), pixels)));
    node->setRect(rect);
    return node;
}

} // namespace vantle
