#include "RadialGlow.h"

#include <QJSValue>
#include <QLinearGradient>
#include <QMetaMethod>
#include <QPainter>
#include <QQmlListReference>
#include <QQuickWindow>
#include <QRadialGradient>
#include <QSGImageNode>
#include <QSGRendererInterface>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <vector>

namespace vantle {

namespace {

// A Rectangle's border, which it makes (as its child) when QML first
// touches it: none is no border. A border once touched counts as drawn
// whenever its width and colour would draw one.
QObject* borderOf(const QQuickItem* rectangle)
{
    for (QObject* child : rectangle->children()) {
        if (child->inherits("QQuickPen"))
            return child;
    }
    return nullptr;
}

// Connects each of the signals `names` that `sender` has (by signature, for types only the
// meta-object knows) to `item`'s update().
void updateOn(QObject* sender, std::initializer_list<const char*> names, QQuickItem* item, std::vector<QMetaObject::Connection>& into)
{
    const QMetaMethod update = item->metaObject()->method(item->metaObject()->indexOfSlot("update()"));
    for (const char* signal : names) {
        const int index = sender->metaObject()->indexOfSignal(signal);
        if (index >= 0)
            into.push_back(QObject::connect(sender, sender->metaObject()->method(index), item, update));
    }
}

void disconnectAll(std::vector<QMetaObject::Connection>& connections)
{
    for (const auto& connection : connections)
        QObject::disconnect(connection);
    connections.clear();
}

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

namespace {

// The texel under each pixel's centre, in the 16.16 fixed point steps the
// raster engine's nearest stretch takes, so the same texel is picked.
int stretchStep(int from, int to)
{
    return static_cast<int>(65536 * (static_cast<qreal>(from) / to));
}

int stretchFirst(int from, int to)
{
    return static_cast<int>(0.5 * (static_cast<qreal>(from) / to) * 65536);
}

// The texel row each of `pixels` rows picks.
std::vector<int> stretchedRows(int texels, int pixels)
{
    std::vector<int> rows(static_cast<size_t>(pixels));
    const int step = stretchStep(texels, pixels);
    for (int y = 0, at = stretchFirst(texels, pixels); y < pixels; ++y, at += step)
        rows[static_cast<size_t>(y)] = std::min(at >> 16, texels - 1);
    return rows;
}

// Fills `image` with rows of `source` stretched across as the raster
// engine's nearest stretch picks texels, row y from source row rows[y].
void spreadRows(const QImage& source, const std::vector<int>& rows, QImage& image)
{
    const int width = image.width();
    // A texel covers a run of neighbouring pixels (four for a wide glow):
    // a row is written run by run, each a fill of one value.
    struct Run {
        int texel;
        int length;
    };
    std::vector<Run> runs;
    const int lastColumn = source.width() - 1;
    const int stepX = stretchStep(source.width(), width);
    for (int x = 0, at = stretchFirst(source.width(), width); x < width; ++x, at += stepX) {
        const int texel = std::min(at >> 16, lastColumn);
        if (!runs.empty() && runs.back().texel == texel)
            ++runs.back().length;
        else
            runs.push_back({ texel, 1 });
    }
    const qsizetype stride = image.bytesPerLine();
    uchar* const bits = image.bits();
    const uchar* const sourceBits = source.constBits();
    const qsizetype sourceStride = source.bytesPerLine();
    // The common stretch, four pixels to each of a row's texels in turn:
    // four texels read together and each spread over its four pixels.
    bool fours = true;
    for (size_t i = 0; i < runs.size() && fours; ++i)
        fours = runs[i].length == 4 && runs[i].texel == runs.front().texel + static_cast<int>(i);
    int previousRow = -1;
    const QRgb* previous = nullptr;
    for (int y = 0; y < image.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(bits + y * stride);
        const int row = rows[static_cast<size_t>(y)];
        // A row of the same texels as the one above is a copy of it.
        if (row == previousRow && previous) {
            std::copy(previous, previous + width, out);
            continue;
        }
        previousRow = row;
        previous = out;
        const auto* in = reinterpret_cast<const QRgb*>(sourceBits + row * sourceStride);
#if defined(__SSE2__)
        if (fours) {
            const QRgb* texel = in + runs.front().texel;
            const auto count = static_cast<int>(runs.size());
            int i = 0;
            for (; i + 4 <= count; i += 4) {
                const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texel + i));
                auto* spread = reinterpret_cast<__m128i*>(out + 4 * i);
                _mm_storeu_si128(spread, _mm_shuffle_epi32(four, 0x00));
                _mm_storeu_si128(spread + 1, _mm_shuffle_epi32(four, 0x55));
                _mm_storeu_si128(spread + 2, _mm_shuffle_epi32(four, 0xaa));
                _mm_storeu_si128(spread + 3, _mm_shuffle_epi32(four, 0xff));
            }
            for (; i < count; ++i)
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * i), _mm_set1_epi32(static_cast<int>(texel[i])));
            continue;
        }
#endif
        QRgb* to = out;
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
}

} // namespace

QImage RadialGlow::stretched(const QImage& texels, QSize pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (texels.isNull() || pixels.isEmpty())
        return image;
    spreadRows(texels, stretchedRows(texels.height(), pixels.height()), image);
    return image;
}

QImage RadialGlow::stretchedOver(const QImage& texels, QSize pixels, const std::vector<QRgb>& under)
{
    QImage image(pixels, QImage::Format_RGB32);
    if (texels.isNull() || pixels.isEmpty() || under.size() != static_cast<size_t>(pixels.height()))
        return image;
    // Stretching copies texels and blending works a pixel at a time, so
    // the glow stretched and then blended is each texel row blended once
    // over each fill colour it meets, then stretched: the renderer's blend
    // on far fewer pixels (the fill changes every few rows, a texel row
    // every four). Row y of the image is blended row rows[y].
    std::vector<int> rows(static_cast<size_t>(pixels.height()));
    std::vector<int> blendedTexels;
    std::vector<QRgb> blendedFill;
    const std::vector<int> texelRows = stretchedRows(texels.height(), pixels.height());
    for (size_t y = 0; y < rows.size(); ++y) {
        if (blendedTexels.empty() || blendedTexels.back() != texelRows[y] || blendedFill.back() != under[y]) {
            blendedTexels.push_back(texelRows[y]);
            blendedFill.push_back(under[y]);
        }
        rows[y] = static_cast<int>(blendedTexels.size()) - 1;
    }
    const auto blendedRows = static_cast<int>(blendedTexels.size());
    QImage glow(texels.width(), blendedRows, QImage::Format_ARGB32_Premultiplied);
    QImage blended(texels.width(), blendedRows, QImage::Format_ARGB32_Premultiplied);
    const int width = texels.width();
    const auto rowBytes = static_cast<size_t>(width) * sizeof(QRgb);
    uchar* const glowBits = glow.bits();
    uchar* const fillBits = blended.bits();
    const uchar* const texelBits = texels.constBits();
    for (int i = 0; i < blendedRows; ++i) {
        std::memcpy(
            glowBits + i * glow.bytesPerLine(), texelBits + blendedTexels[static_cast<size_t>(i)] * texels.bytesPerLine(), rowBytes);
        auto* fill = reinterpret_cast<QRgb*>(fillBits + i * blended.bytesPerLine());
        const QRgb colour = blendedFill[static_cast<size_t>(i)];
        int x = 0;
#if defined(__SSE2__)
        const __m128i four = _mm_set1_epi32(static_cast<int>(colour));
        for (; x + 4 <= width; x += 4)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(fill + x), four);
#endif
        std::fill(fill + x, fill + width, colour);
    }
    {
        // The renderer's own blend, source over, as it draws the glow.
        QPainter painter(&blended);
        painter.drawImage(0, 0, glow);
    }
    spreadRows(blended, rows, image);
    return image;
}

std::vector<QRgb> RadialGlow::fillUnder(qreal ratio, QSize pixels)
{
    QQuickItem* const backdrop = m_backdrop;
    if (!backdrop || backdrop != parentItem() || !backdrop->inherits("QQuickRectangle"))
        return {};
    // A fill the renderer draws as a plain rectangle: no rounded corners,
    // no border (a border also narrows the fill), an opaque colour.
    const QObject* border = borderOf(backdrop);
    const QColor borderColor = border ? border->property("color").value<QColor>() : QColor();
    const qreal borderWidth = border ? border->property("width").toReal() : 0;
    const bool aligned = border ? border->property("pixelAligned").toBool() : true;
    const bool bordered = borderColor.alpha() > 0 && (qRound(borderWidth) >= 1 || (!aligned && borderWidth > 0));
    const QColor color = backdrop->property("color").value<QColor>();
    if (bordered || backdrop->property("radius").toReal() != 0 || color.alpha() == 0)
        return {};
    // Its stops in the order the rectangle hands them to its node.
    const QJSValue gradientValue = backdrop->property("gradient").value<QJSValue>();
    QObject* const gradient = gradientValue.isQObject() ? gradientValue.toQObject() : nullptr;
    if (!gradient && !gradientValue.isUndefined() && !gradientValue.isNull())
        return {}; // a preset by name or number
    followGradient(gradient);
    QGradientStops stops;
    if (gradient) {
        if (gradient->property("orientation").toInt() != Qt::Vertical)
            return {};
        QQmlListReference list(gradient, "stops");
        for (qsizetype i = 0; i < list.count(); ++i) {
            const QObject* stop = list.at(i);
            const qreal position = stop->property("position").toReal();
            const QColor stopColor = stop->property("color").value<QColor>();
            if (position < 0 || position > 1 || stopColor.alpha() != 255)
                return {};
            qsizetype at = 0;
            while (at < stops.size() && stops.at(at).first < position)
                ++at;
            stops.insert(at, QGradientStop(position, stopColor));
        }
    }
    if (stops.isEmpty() && color.alpha() != 255)
        return {};
    // Nothing between the fill and the glow: no sibling drawn after the
    // fill and before the glow (those with a negative z are drawn under the
    // fill), and no opacity that would let the fill show through twice.
    if (z() < 0)
        return {};
    bool before = true;
    for (QQuickItem* sibling : backdrop->childItems()) {
        if (sibling == this) {
            before = false;
            continue;
        }
        if (sibling->isVisible() && sibling->z() >= 0 && (sibling->z() < z() || (before && sibling->z() == z())))
            return {};
    }
    for (const QQuickItem* item = this; item; item = item->parentItem()) {
        if (item->opacity() != 1)
            return {};
    }
    // The glow on whole pixels, at its size, inside the fill; the fill's
    // gradient placed as the renderer places it (whole pixels, unscaled).
    const QPointF at = mapToScene(QPointF(0, 0));
    const QPointF fillAt = backdrop->mapToScene(QPointF(0, 0));
    const auto whole = [](qreal v) { return v == std::round(v); };
    if (!whole(at.x()) || !whole(at.y()) || !whole(fillAt.x()) || !whole(fillAt.y()) || !whole(at.y() * ratio)
        || mapToScene(QPointF(width(), height())) - at != QPointF(width(), height())
        || backdrop->mapToScene(QPointF(backdrop->width(), backdrop->height())) - fillAt != QPointF(backdrop->width(), backdrop->height())
        || !whole(width() * ratio) || !whole(height() * ratio) || x() < 0 || y() < 0 || x() + width() > backdrop->width()
        || y() + height() > backdrop->height())
        return {};
    // The fill's pixel rows as the renderer paints them: the same brush,
    // filled through the same transform, a pixel wide (a vertical
    // gradient's colour depends on the row alone).
    const int top = static_cast<int>(at.y() * ratio);
    QImage column(1, top + pixels.height(), QImage::Format_ARGB32_Premultiplied);
    column.setDevicePixelRatio(ratio);
    column.fill(Qt::transparent);
    {
        QPainter painter(&column);
        painter.setTransform(QTransform::fromTranslate(0, fillAt.y()));
        const QRect rect = QRectF(0, 0, backdrop->width(), backdrop->height()).toAlignedRect();
        if (stops.isEmpty()) {
            painter.fillRect(QRectF(rect), color);
        } else {
            QLinearGradient brush(QPoint(0, 0), QPoint(0, rect.height()));
            brush.setStops(stops);
            painter.fillRect(QRectF(rect), QBrush(brush));
        }
    }
    // The column's rows lie one after another, a padded word apart.
    const auto* rows = reinterpret_cast<const QRgb*>(column.constBits());
    const qsizetype step = column.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    std::vector<QRgb> under(static_cast<size_t>(pixels.height()));
    for (int y = 0; y < pixels.height(); ++y) {
        under[static_cast<size_t>(y)] = rows[(top + y) * step];
        if (qAlpha(under[static_cast<size_t>(y)]) != 255)
            return {};
    }
    return under;
}

void RadialGlow::setBackdrop(QQuickItem* backdrop)
{
    if (m_backdrop == backdrop)
        return;
    disconnectAll(m_backdropWatch);
    m_backdrop = backdrop;
    if (backdrop) {
        updateOn(backdrop, { "colorChanged()", "radiusChanged()", "widthChanged()", "heightChanged()", "childrenChanged()" }, this,
            m_backdropWatch);
        if (QObject* border = borderOf(backdrop))
            updateOn(border, { "widthChanged()", "colorChanged()", "pixelAlignedChanged()" }, this, m_backdropWatch);
    }
    update();
    emit backdropChanged();
}

void RadialGlow::followGradient(QObject* gradient)
{
    if (m_followedGradient == gradient)
        return;
    disconnectAll(m_gradientWatch);
    m_followedGradient = gradient;
    if (gradient)
        updateOn(gradient, { "updated()", "orientationChanged()" }, this, m_gradientWatch);
}

void RadialGlow::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickPaintedItem::itemChange(change, value);
    // What lies under the glow is read again when it is shown, and when its
    // own opacity or parent changes what can show through.
    if (m_backdrop && (change == ItemVisibleHasChanged || change == ItemOpacityHasChanged || change == ItemParentHasChanged))
        update();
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
    std::vector<QRgb> under = fillUnder(ratio, pixels);
    if (old && pixels == m_drawnPixels && texels == m_drawnTexels && m_color == m_drawnColor && center() == m_drawnCenter
        && qFuzzyCompare(m_radius, m_drawnRadius) && under == m_drawnUnder) {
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
    m_drawnUnder = std::move(under);
    QSGImageNode* node = view->createImageNode();
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Nearest);
    // Over its backdrop's fill the image is opaque: the renderer draws it as
    // a copy and leaves the fill under it undrawn.
    const QImage texelImage = renderTexels(texels);
    node->setTexture(view->createTextureFromImage(
        m_drawnUnder.empty() ? stretched(texelImage, pixels) : stretchedOver(texelImage, pixels, m_drawnUnder)));
    node->setRect(rect);
    return node;
}

} // namespace vantle

#include "moc_RadialGlow.cpp"
