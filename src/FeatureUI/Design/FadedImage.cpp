#include "FadedImage.h"

#include "FeatureUI/Design/AlphaScale.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRendererInterface>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif
#include <vector>

namespace vantle {

namespace {

// The opacity of one fade at `t` (see the class comment).
qreal ramp(qreal t, const QVector4D& stops)
{
    const qreal rise = stops.y() > stops.x() ? std::clamp((t - stops.x()) / (stops.y() - stops.x()), 0.0, 1.0) : 1.0;
    const qreal fall = stops.w() > stops.z() ? std::clamp((stops.w() - t) / (stops.w() - stops.z()), 0.0, 1.0) : 1.0;
    return rise * fall;
}

// The fade as a gradient along 0..1: the ramp is straight between its
// stops, so a colour stop at each (and at both ends) draws it exactly.
QLinearGradient fadeGradient(const QVector4D& stops, QPointF from, QPointF to)
{
    std::array<qreal, 6> at { 0, 1, stops.x(), stops.y(), stops.z(), stops.w() };
    std::sort(at.begin(), at.end());
    QLinearGradient gradient(from, to);
    for (const qreal t : at) {
        if (t >= 0 && t <= 1)
            gradient.setColorAt(t, QColor::fromRgbF(0, 0, 0, static_cast<float>(ramp(t, stops))));
    }
    return gradient;
}

// Filled with the fade's gradient, the parts of `whole` where it is below
// full strength: the rest would keep every pixel as it is (the gradient is
// opaque there), so only what it changes is filled. Each part reaches a
// little past its last stop, over the texels the gradient's colour table
// blends towards the stop.
void fillFade(QPainter& painter, const QRectF& whole, const QVector4D& stops, bool across)
{
    const QLinearGradient gradient = fadeGradient(stops, whole.topLeft(), across ? whole.topRight() : whole.bottomLeft());
    const qreal length = across ? whole.width() : whole.height();
    constexpr qreal margin = 2;
    const auto fill = [&](qreal from, qreal to) {
        from = std::max<qreal>(0, from);
        to = std::min(length, to);
        if (to <= from)
            return;
        painter.fillRect(across ? QRectF(whole.left() + from, whole.top(), to - from, whole.height())
                                : QRectF(whole.left(), whole.top() + from, whole.width(), to - from),
            gradient);
    };
    // Where the rise ends and the fall begins; parts that meet are filled
    // once, as one, since each fill multiplies by the whole fade.
    const qreal risen = stops.y() > stops.x() ? stops.y() * length + margin : 0;
    const qreal falling = stops.w() > stops.z() ? stops.z() * length - margin : length;
    if (falling <= risen) {
        fill(0, length);
        return;
    }
    fill(0, risen);
    fill(falling, length);
}

// The fade along one side as one factor a device pixel of that side,
// worked out by the painter filling a one-pixel strip as fillFade fills the
// image (the gradient runs along the side, so it is the same across it):
// the strip's alpha, 255 where no fill reaches.
std::vector<uchar> fadeFactors(const QSizeF& size, qreal ratio, QSize pixels, const QVector4D& stops, bool across)
{
    QImage strip(across ? QSize(pixels.width(), 1) : QSize(1, pixels.height()), QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::white);
    strip.setDevicePixelRatio(ratio);
    {
        QPainter painter(&strip);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        const QSizeF thin = across ? QSizeF(size.width(), 1 / ratio) : QSizeF(1 / ratio, size.height());
        fillFade(painter, QRectF(QPointF(0, 0), thin), stops, across);
    }
    const auto* line = reinterpret_cast<const QRgb*>(strip.constBits());
    const int count = across ? pixels.width() : pixels.height();
    std::vector<uchar> factors(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        factors[static_cast<size_t>(i)]
            = static_cast<uchar>(qAlpha(across ? line[i] : *reinterpret_cast<const QRgb*>(strip.constScanLine(i))));
    return factors;
}

// A row of pixels times one factor: four or eight at a time where the
// processor has the vectors for it, the same integer steps as
// scaledByAlpha.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx2"))) inline __m256i timesFactor(__m256i wide, __m256i factor)
{
    wide = _mm256_mullo_epi16(wide, factor);
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(wide, _mm256_srli_epi16(wide, 8)), _mm256_set1_epi16(0x80)), 8);
}

__attribute__((target("avx2"))) int fadeEights(QRgb* line, int count, uint a)
{
    const __m256i factor = _mm256_set1_epi16(static_cast<short>(a));
    const __m256i zero = _mm256_setzero_si256();
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        auto* at = reinterpret_cast<__m256i*>(line + x);
        const __m256i eight = _mm256_loadu_si256(at);
        // Unpacking and packing work within each 128-bit half, so the
        // pixels come back in their places.
        _mm256_storeu_si256(at,
            _mm256_packus_epi16(
                timesFactor(_mm256_unpacklo_epi8(eight, zero), factor), timesFactor(_mm256_unpackhi_epi8(eight, zero), factor)));
    }
    return x;
}
#endif

void fadeRow(QRgb* line, int count, uint a)
{
    int x = 0;
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool eights = __builtin_cpu_supports("avx2");
    if (eights)
        x = fadeEights(line, count, a);
#endif
#if defined(__SSE2__)
    const __m128i factor = _mm_set1_epi16(static_cast<short>(a));
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i zero = _mm_setzero_si128();
    const auto times = [&](__m128i wide) {
        wide = _mm_mullo_epi16(wide, factor);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(wide, _mm_srli_epi16(wide, 8)), half), 8);
    };
    for (; x + 4 <= count; x += 4) {
        auto* at = reinterpret_cast<__m128i*>(line + x);
        const __m128i four = _mm_loadu_si128(at);
        _mm_storeu_si128(at, _mm_packus_epi16(times(_mm_unpacklo_epi8(four, zero)), times(_mm_unpackhi_epi8(four, zero))));
    }
#endif
    for (; x < count; ++x)
        line[x] = scaledByAlpha(line[x], a);
}

// The margin rectangle less a rounded rectangle `shape` (`rect` with
// corners of `radius`) that crosses only its top edge, through its two
// sides, and ends inside it: one polygon, the very one a path subtraction
// gives, worked out without its general search. The shape's curves are cut
// into the straight pieces the subtraction cuts them into (points at even
// steps of the parameter, as many as the control points' extent times a
// third of tau, 3 to 64, each worked out in nested linear steps), and each
// side meets the top edge where the subtraction's intersection puts it.
// Empty for any other shape, which the subtraction itself then cuts.
QPolygonF cutBelowTop(const QPainterPath& shape, const QRectF& rect, qreal radius, const QRectF& margin)
{
    constexpr qreal fuzz = 1e-9;
    const qreal top = margin.top();
    if (!(radius > fuzz && rect.top() + radius < top - fuzz && rect.bottom() - radius > top + fuzz && rect.bottom() < margin.bottom() - fuzz
            && rect.left() > margin.left() + fuzz && rect.right() < margin.right() - fuzz))
        return {};
    // The shape's outline from its right side's foot round the bottom to
    // its left side's foot: the points below the top edge, in path order.
    QPolygonF below;
    QPointF last;
    const auto add = [&](QPointF point) {
        if (point.y() > top)
            below << point;
        last = point;
    };
    for (int i = 0; i < shape.elementCount(); ++i) {
        const QPainterPath::Element element = shape.elementAt(i);
        if (!element.isCurveTo()) {
            add(element);
            continue;
        }
        const std::array<QPointF, 4> p { last, QPointF(element), QPointF(shape.elementAt(i + 1)), QPointF(shape.elementAt(i + 2)) };
        i += 2;
        qreal left = p[0].x();
        qreal right = left;
        qreal high = p[0].y();
        qreal low = high;
        for (size_t k = 1; k < p.size(); ++k) {
            left = std::min(left, p[k].x());
            right = std::max(right, p[k].x());
            high = std::min(high, p[k].y());
            low = std::max(low, p[k].y());
        }
        const int steps = std::max(
            3, static_cast<int>(std::min<float>(64, static_cast<float>(std::max(right - left, low - high) * (2 * qreal(3.14) / 6)))));
        const qreal step = qreal(1) / (steps - 1);
        const auto along = [](qreal a, qreal b, qreal c, qreal d, qreal t) {
            const qreal rest = 1. - t;
            qreal ab = a * rest + b * t;
            qreal bc = b * rest + c * t;
            const qreal cd = c * rest + d * t;
            ab = ab * rest + bc * t;
            bc = bc * rest + cd * t;
            return ab * rest + bc * t;
        };
        for (int t = 1; t < steps - 1; ++t) {
            const qreal at = t * step;
            add(QPointF(along(p[0].x(), p[1].x(), p[2].x(), p[3].x(), at), along(p[0].y(), p[1].y(), p[2].y(), p[3].y(), at)));
        }
        add(p[3]);
    }
    // Where a side (from `from` to `to`) meets the top edge, as the
    // subtraction works it out along the edge.
    const QPointF edgeFrom = margin.topLeft();
    const QPointF edgeTo = margin.topRight();
    const auto meets = [&](QPointF from, QPointF to) {
        const QPointF side = to - from;
        const QPointF edge = edgeTo - edgeFrom;
        const qreal par = side.x() * edge.y() - side.y() * edge.x();
        const qreal t = (side.y() * (edgeFrom.x() - from.x()) - side.x() * (edgeFrom.y() - from.y())) / par;
        return edgeFrom + edge * t;
    };
    const QPointF rightTop(rect.right(), rect.top() + radius);
    const QPointF rightFoot(rect.right(), rect.bottom() - radius);
    const QPointF leftFoot(rect.left(), rect.bottom() - radius);
    const QPointF leftTop(rect.left(), rect.top() + radius);
    QPolygonF cut;
    cut << margin.topLeft() << meets(leftFoot, leftTop);
    std::reverse_copy(below.cbegin(), below.cend(), std::back_inserter(cut));
    cut << meets(rightTop, rightFoot) << margin.topRight() << margin.bottomRight() << margin.bottomLeft();
    return cut;
}

} // namespace

FadedImage::FadedImage(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(false);
    setMipmap(false);
    // The texture is painted at the item's size in device pixels, so each
    // pixel takes its own texel: filtering would only cost the software
    // rasteriser more in every frame the window draws.
    setSmooth(false);
}

void FadedImage::setSource(const QUrl& source)
{
    if (m_source == source)
        return;
    m_source = source;
    if (isComponentComplete())
        load();
    emit sourceChanged();
}

void FadedImage::setHorizontalAlignment(int alignment)
{
    if (m_horizontalAlignment == alignment)
        return;
    m_horizontalAlignment = alignment;
    changed();
    emit horizontalAlignmentChanged();
}

void FadedImage::setVerticalAlignment(int alignment)
{
    if (m_verticalAlignment == alignment)
        return;
    m_verticalAlignment = alignment;
    changed();
    emit verticalAlignmentChanged();
}

void FadedImage::setFadeX(const QVector4D& stops)
{
    if (m_fadeX == stops)
        return;
    m_fadeX = stops;
    changed();
    emit fadeXChanged();
}

void FadedImage::setFadeY(const QVector4D& stops)
{
    if (m_fadeY == stops)
        return;
    m_fadeY = stops;
    changed();
    emit fadeYChanged();
}

void FadedImage::setMaskRect(const QRectF& rect)
{
    if (m_maskRect == rect)
        return;
    m_maskRect = rect;
    changed();
    emit maskRectChanged();
}

void FadedImage::setMaskRadius(qreal radius)
{
    if (qFuzzyCompare(m_maskRadius, radius))
        return;
    m_maskRadius = radius;
    changed();
    emit maskRadiusChanged();
}

void FadedImage::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    load();
}

void FadedImage::load()
{
    const bool wasReady = isReady();
    m_image = QImage();
    if (m_source.scheme() == QLatin1String("image")) {
        // Asked of the provider as an Image would, at the image's own size.
        QQmlEngine* engine = qmlEngine(this);
        auto* provider = engine ? dynamic_cast<QQuickImageProvider*>(engine->imageProvider(m_source.host())) : nullptr;
        if (provider && provider->imageType() == QQmlImageProviderBase::Image) {
            QSize size;
            m_image = provider->requestImage(m_source.path().mid(1), &size, QSize());
        }
    } else if (m_source.isLocalFile()) {
        m_image.load(m_source.toLocalFile());
    } else if (m_source.scheme() == QLatin1String("qrc")) {
        m_image.load(QLatin1Char(':') + m_source.path());
    }
    changed();
    if (wasReady != isReady())
        emit readyChanged();
}

void FadedImage::changed()
{
    m_stale = true;
    update();
}

QImage FadedImage::render(QSizeF size, qreal ratio) const
{
    const QSize pixels(
        std::max(1, static_cast<int>(std::ceil(size.width() * ratio))), std::max(1, static_cast<int>(std::ceil(size.height() * ratio))));
    QImage result(pixels, QImage::Format_ARGB32_Premultiplied);
    result.setDevicePixelRatio(ratio);
    result.fill(Qt::transparent);
    if (m_image.isNull() || size.isEmpty())
        return result;
    {
        QPainter painter(&result);
        drawCover(painter, size, ratio);
    }
    // The fades as draw() fills them, each pixel times its row's or
    // column's factor: the same pixels, at a fraction of a gradient fill.
    const auto fade = [&](const QVector4D& stops, bool across) {
        if (!fades(stops))
            return;
        const std::vector<uchar> factors = fadeFactors(size, ratio, pixels, stops, across);
        uchar* const bits = result.bits();
        const qsizetype stride = result.bytesPerLine();
        for (int y = 0; y < pixels.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
            if (across) {
                for (int x = 0; x < pixels.width(); ++x)
                    line[x] = scaledByAlpha(line[x], factors[static_cast<size_t>(x)]);
            } else if (const uint factor = factors[static_cast<size_t>(y)]; factor != 255) {
                fadeRow(line, pixels.width(), factor);
            }
        }
    };
    fade(m_fadeX, true);
    fade(m_fadeY, false);
    if (masks()) {
        QPainter painter(&result);
        drawMask(painter, size);
    }
    return result;
}

void FadedImage::paint(QPainter* painter)
{
    draw(*painter, QSizeF(width(), height()), window() ? window()->effectiveDevicePixelRatio() : 1.0);
}

void FadedImage::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        m_stale = true;
}

QSGNode* FadedImage::updatePaintNode(QSGNode* old, UpdatePaintNodeData* data)
{
    // The software renderer draws the image made here as a plain image
    // node; GL paints it into the item's texture (draw()).
    QQuickWindow* view = window();
    if (!view || view->rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
        return QQuickPaintedItem::updatePaintNode(old, data);
    if (m_image.isNull() || width() <= 0 || height() <= 0) {
        delete old;
        return nullptr;
    }
    const qreal ratio = view->effectiveDevicePixelRatio();
    if (old && !m_stale && ratio == m_drawnRatio)
        return old;
    delete old;
    m_stale = false;
    m_drawnRatio = ratio;
    const QImage image = render(QSizeF(width(), height()), ratio);
    QSGImageNode* node = view->createImageNode();
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Nearest);
    node->setTexture(view->createTextureFromImage(image));
    // At the image's own size, one pixel to a device pixel, as a painted
    // item's image is drawn.
    node->setRect(QRectF(0, 0, image.width() / ratio, image.height() / ratio));
    return node;
}

bool FadedImage::fades(const QVector4D& stops)
{
    return stops.y() > stops.x() || stops.w() > stops.z();
}

bool FadedImage::masks() const
{
    return m_maskRadius > 0 && !m_maskRect.isEmpty();
}

void FadedImage::drawCover(QPainter& painter, QSizeF size, qreal ratio) const
{
    // Cover the item, aligned as asked; scaled ahead with area averaging, as
    // a mipmapped image is, so a large artwork drawn small does not shimmer.
    const QSizeF natural = m_image.size();
    const qreal scale = std::max(size.width() / natural.width(), size.height() / natural.height());
    const QSizeF painted = natural * scale;
    const qreal left = (m_horizontalAlignment & Qt::AlignLeft) ? 0
        : (m_horizontalAlignment & Qt::AlignRight)             ? size.width() - painted.width()
                                                               : (size.width() - painted.width()) / 2;
    const qreal top = (m_verticalAlignment & Qt::AlignTop) ? 0
        : (m_verticalAlignment & Qt::AlignBottom)          ? size.height() - painted.height()
                                                           : (size.height() - painted.height()) / 2;
    const QImage scaled
        = m_image.scaled((painted * ratio).toSize().expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(left, top), painted), scaled);
}

void FadedImage::drawMask(QPainter& painter, QSizeF size) const
{
    const QRectF margin = QRectF(QPointF(0, 0), size).adjusted(-1, -1, 1, 1);
    QPainterPath shape;
    const qreal radius = std::min(m_maskRadius, std::min(m_maskRect.width(), m_maskRect.height()) / 2);
    shape.addRoundedRect(m_maskRect, radius, radius);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.setRenderHint(QPainter::Antialiasing);
    if (const QPolygonF cut = cutBelowTop(shape, m_maskRect, radius, margin); !cut.isEmpty()) {
        QPainterPath path;
        path.addPolygon(cut);
        path.closeSubpath();
        painter.fillPath(path, Qt::black);
        return;
    }
    QPainterPath outside;
    outside.addRect(margin);
    painter.fillPath(outside.subtracted(shape), Qt::black);
}

void FadedImage::draw(QPainter& painter, QSizeF size, qreal ratio) const
{
    if (m_image.isNull() || size.isEmpty())
        return;
    drawCover(painter, size, ratio);
    // What the fades and the shape leave of it (the target is clear before).
    const QRectF whole(QPointF(0, 0), size);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    fillFade(painter, whole, m_fadeX, true);
    fillFade(painter, whole, m_fadeY, false);
    if (masks())
        drawMask(painter, size);
}

} // namespace vantle

#include "moc_FadedImage.cpp"
