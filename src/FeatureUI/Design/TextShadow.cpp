#include "FeatureUI/Design/TextShadow.h"

#include <QFontMetricsF>
#include <QJSValue>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <limits>
#include <vector>

namespace vantle {

namespace {

// One text to draw: its line's start and baseline in the source's
// coordinates.
struct Line {
    QString text;
    QFont font;
    QPointF baseline;
    qreal alpha = 1;
};

// The font `text` is drawn in: its own, or the size it was fitted to when
// it shrinks to fit.
QFont drawnFont(const QQuickItem* text)
{
    QFont font = text->property("font").value<QFont>();
    // The scene graph draws glyphs from their outlines, unhinted.
    font.setHintingPreference(QFont::PreferNoHinting);
    if (text->property("fontSizeMode").toInt() == 0)
        return font;
    const QJSValue fitted = text->property("fontInfo").value<QJSValue>();
    if (font.pointSizeF() > 0) {
        const qreal points = fitted.property(QStringLiteral("pointSize")).toNumber();
        if (points > 0)
            font.setPointSizeF(points);
    } else {
        const int pixels = fitted.property(QStringLiteral("pixelSize")).toInt();
        if (pixels > 0)
            font.setPixelSize(pixels);
    }
    return font;
}

// The lines of a `Text` as it lays them out: its own breaks, wrapped at its
// width as its wrap mode says, at most its maximum line count, each placed
// by its alignment and spaced by its line height.
void collectText(QQuickItem* item, QQuickItem* source, qreal alpha, std::vector<Line>& lines)
{
    QString text = item->property("text").toString();
    if (text.isEmpty())
        return;
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    const QFont font = drawnFont(item);
    const qreal left = item->property("leftPadding").toReal();
    const qreal width = std::max<qreal>(0, item->width() - left - item->property("rightPadding").toReal());
    const int alignment = item->property("effectiveHorizontalAlignment").toInt();
    const bool fixedHeight = item->property("lineHeightMode").toInt() == 1;
    const qreal lineHeight = item->property("lineHeight").toReal();
    const int maximumLines = std::max(1, item->property("maximumLineCount").toInt());

    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(static_cast<QTextOption::WrapMode>(item->property("wrapMode").toInt()));
    layout.setTextOption(option);
    layout.beginLayout();
    const QFontMetricsF metrics(font);
    qreal below = 0; // the baseline's distance below the first line's
    for (int index = 0; index < maximumLines; ++index) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // A text without a width is as wide as its longest line.
        line.setLineWidth(width > 0 ? width : std::numeric_limits<float>::max());
        QString shown = text.mid(line.textStart(), line.textLength());
        // A line's break and trailing spaces take no room in its alignment.
        while (!shown.isEmpty() && shown.back().isSpace())
            shown.chop(1);
        if (!shown.isEmpty()) {
            const qreal advance = metrics.horizontalAdvance(shown);
            const qreal x = alignment == Qt::AlignHCenter ? (width - advance) / 2 : alignment == Qt::AlignRight ? width - advance : 0;
            const QPointF baseline(left + x, item->baselineOffset() + below);
            lines.push_back({ shown, font, item->mapToItem(source, baseline), alpha });
        }
        below += fixedHeight ? lineHeight : line.height() * lineHeight;
    }
    layout.endLayout();
}

void collect(QQuickItem* item, QQuickItem* source, qreal opacity, std::vector<Line>& lines)
{
    if (!item->isVisible() || opacity <= 0)
        return;
    if (item->inherits("QQuickText"))
        collectText(item, source, opacity * item->property("color").value<QColor>().alphaF(), lines);
    for (QQuickItem* child : item->childItems())
        collect(child, source, opacity * child->opacity(), lines);
}

// A normalised Gaussian of `deviation` pixels, cut at three deviations.
std::vector<float> kernel(qreal deviation)
{
    const int reach = std::max(1, static_cast<int>(std::ceil(3 * deviation)));
    std::vector<float> weights(static_cast<size_t>(2 * reach + 1));
    float total = 0;
    for (int i = -reach; i <= reach; ++i) {
        const auto weight = static_cast<float>(std::exp(-(i * i) / (2 * deviation * deviation)));
        weights[static_cast<size_t>(i + reach)] = weight;
        total += weight;
    }
    for (float& weight : weights)
        weight /= total;
    return weights;
}

// Pixels blurred together: the inner loops run over a block of this many
// neighbours with one sum each, which the compiler turns into vector
// arithmetic. Each pixel's sum still adds its taps one by one in kernel
// order, so the result is the same as a pixel-by-pixel loop's.
constexpr int blurBlock = 8;

// The sums of one block of `Block` pixels: each takes `taps` from `first`
// to `last` (in kernel order), `stride` floats apart.
template<int Block> inline void blockSums(const float* taps, std::ptrdiff_t stride, const float* weight, int first, int last, float* out)
{
    float sums[Block] = {};
    for (int k = first; k <= last; ++k) {
        const float* at = taps + static_cast<std::ptrdiff_t>(k) * stride;
        const float w = weight[k];
        for (int j = 0; j < Block; ++j)
            sums[j] += at[j] * w;
    }
    std::copy(sums, sums + Block, out);
}

// Blurs `alpha` (width × height) in place, along rows then columns. It runs
// on the GUI or render thread for each new text, on the first frame too,
// so the loops walk plain pointers and blocks of pixels, and skip what only
// clear pixels reach: a sum of zeros is zero, so those stay as they were.
// Where the processor has wider vectors the same loops take them: each
// pixel's sum still adds the same products in the same order (and no fused
// multiply-add), so the result is the same to the bit.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define VANTLE_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define VANTLE_WIDE_VECTORS
#endif

VANTLE_WIDE_VECTORS void blur(std::vector<float>& alpha, int width, int height, const std::vector<float>& weights)
{
    const int reach = static_cast<int>(weights.size() / 2);
    std::vector<float> pass(alpha.size(), 0.0F);
    const float* weight = weights.data() + reach;
    // The columns each row of the first pass may be other than clear in:
    // from its first inked pixel less the reach to its last plus the reach
    // (empty, first past last, for a clear row).
    std::vector<int> from(static_cast<size_t>(height), width);
    std::vector<int> to(static_cast<size_t>(height), -1);
    // Each row is blurred from a copy with `reach` clear pixels on either
    // side, so every pixel takes all its taps: those past the edge add
    // nothing (a sum plus zero is that sum), and the blocks run to the edges.
    std::vector<float> padded(static_cast<size_t>(width + 2 * reach), 0.0F);
    const float* taps = padded.data() + reach;
    for (int y = 0; y < height; ++y) {
        const float* row = alpha.data() + static_cast<std::ptrdiff_t>(y) * width;
        float* out = pass.data() + static_cast<std::ptrdiff_t>(y) * width;
        // Clear pixels skipped four at a time, then one at a time.
        int first = 0;
        while (first + 4 <= width && row[first] == 0.0F && row[first + 1] == 0.0F && row[first + 2] == 0.0F && row[first + 3] == 0.0F)
            first += 4;
        while (first < width && row[first] == 0.0F)
            ++first;
        if (first == width)
            continue;
        int last = width - 1;
        while (last >= 3 && row[last] == 0.0F && row[last - 1] == 0.0F && row[last - 2] == 0.0F && row[last - 3] == 0.0F)
            last -= 4;
        while (row[last] == 0.0F)
            --last;
        const int end = std::min(width, last + reach + 1);
        int x = std::max(0, first - reach);
        from[static_cast<size_t>(y)] = x;
        to[static_cast<size_t>(y)] = end - 1;
        std::copy(row, row + width, padded.data() + reach);
        // A block may run past `end` within the row: no inked pixel is in
        // reach of those, so their sums are 0, as the pass holds already.
        for (; x < end && x + 2 * blurBlock <= width; x += 2 * blurBlock)
            blockSums<2 * blurBlock>(taps + x, 1, weight, -reach, reach, out + x);
        for (; x < end && x + blurBlock <= width; x += blurBlock)
            blockSums<blurBlock>(taps + x, 1, weight, -reach, reach, out + x);
        for (; x < end; ++x)
            blockSums<1>(taps + x, 1, weight, -reach, reach, out + x);
    }
    for (int y = 0; y < height; ++y) {
        const int first = std::max(-reach, -y);
        const int last = std::min(reach, height - 1 - y);
        const float* column = pass.data() + static_cast<std::ptrdiff_t>(y) * width;
        float* out = alpha.data() + static_cast<std::ptrdiff_t>(y) * width;
        // The columns any row it takes from may be other than clear in.
        int begin = width;
        int end = 0;
        for (int k = first; k <= last; ++k) {
            begin = std::min(begin, from[static_cast<size_t>(y + k)]);
            end = std::max(end, to[static_cast<size_t>(y + k)] + 1);
        }
        if (begin >= end) {
            std::fill(out, out + width, 0.0F);
            continue;
        }
        std::fill(out, out + begin, 0.0F);
        std::fill(out + end, out + width, 0.0F);
        // A block may run past `end` within the row: those columns are
        // clear in every row it takes from, so their sums are 0, as filled.
        int x = begin;
        for (; x < end && x + 2 * blurBlock <= width; x += 2 * blurBlock)
            blockSums<2 * blurBlock>(column + x, width, weight, first, last, out + x);
        for (; x < end && x + blurBlock <= width; x += blurBlock)
            blockSums<blurBlock>(column + x, width, weight, first, last, out + x);
        for (; x < end; ++x) {
            float sum = 0;
            for (int k = first; k <= last; ++k)
                sum += column[static_cast<std::ptrdiff_t>(k) * width + x] * weight[k];
            out[x] = sum;
        }
    }
}

// Each pixel's coverage of `glyphs` (its alpha) as a share of 1 into
// `alpha`, row by row.
VANTLE_WIDE_VECTORS void coverageOf(const QImage& glyphs, std::vector<float>& alpha)
{
    const int width = glyphs.width();
    for (int y = 0; y < glyphs.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(glyphs.constScanLine(y));
        float* out = alpha.data() + static_cast<std::ptrdiff_t>(y) * width;
        int x = 0;
        for (; x + blurBlock <= width; x += blurBlock) {
            for (int j = 0; j < blurBlock; ++j)
                out[x + j] = static_cast<float>(row[x + j] >> 24) / 255.0F;
        }
        for (; x < width; ++x)
            out[x] = static_cast<float>(row[x] >> 24) / 255.0F;
    }
}

// `alpha` (as wide and high as `shadow`) in `colour` (red, green, blue,
// opacity), premultiplied, into `shadow`.
VANTLE_WIDE_VECTORS void tintInto(QImage& shadow, const std::vector<float>& alpha, const std::array<float, 4>& colour)
{
    const int width = shadow.width();
    const int height = shadow.height();
    const float red = colour[0];
    const float green = colour[1];
    const float blue = colour[2];
    const float opacity = colour[3];
    // Each channel is value × alpha × 255 rounded half up, as lround rounds
    // these values (never negative, at most 255): its whole part, and one
    // more when the rest is a half or over. Both steps are exact in float,
    // so four pixels go side by side in 32-bit lanes. A channel of value 0
    // is 0 whatever the alpha, so a black shadow works out its alpha alone.
    const auto channel = [](float value, float a) {
        const float scaled = value * a * 255.0F;
        const int whole = static_cast<int>(scaled);
        return static_cast<uint>(whole + (scaled - static_cast<float>(whole) >= 0.5F ? 1 : 0));
    };
    const auto pixel = [&](float coverage) {
        const float a = std::clamp(coverage, 0.0F, 1.0F) * opacity;
        return (channel(1.0F, a) << 24) | (channel(red, a) << 16) | (channel(green, a) << 8) | channel(blue, a);
    };
    const bool coloured = red != 0 || green != 0 || blue != 0;
#if defined(__SSE2__)
    const __m128 half = _mm_set1_ps(0.5F);
    const __m128 full = _mm_set1_ps(255.0F);
    const auto channels = [&](float value, __m128 a) {
        const __m128 scaled = _mm_mul_ps(_mm_mul_ps(_mm_set1_ps(value), a), full);
        const __m128i whole = _mm_cvttps_epi32(scaled);
        // The comparison's lanes are all ones (−1) where the rest reaches a half.
        const __m128 up = _mm_cmpge_ps(_mm_sub_ps(scaled, _mm_cvtepi32_ps(whole)), half);
        return _mm_sub_epi32(whole, _mm_castps_si128(up));
    };
#endif
    for (int y = 0; y < height; ++y) {
        const float* in = alpha.data() + static_cast<std::ptrdiff_t>(y) * width;
        auto* row = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        int x = 0;
#if defined(__SSE2__)
        for (; x + 4 <= width; x += 4) {
            const __m128 a
                = _mm_mul_ps(_mm_min_ps(_mm_max_ps(_mm_loadu_ps(in + x), _mm_setzero_ps()), _mm_set1_ps(1.0F)), _mm_set1_ps(opacity));
            __m128i four = _mm_slli_epi32(channels(1.0F, a), 24);
            if (coloured) {
                four = _mm_or_si128(four, _mm_slli_epi32(channels(red, a), 16));
                four = _mm_or_si128(four, _mm_slli_epi32(channels(green, a), 8));
                four = _mm_or_si128(four, channels(blue, a));
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), four);
        }
#endif
        for (; x < width; ++x)
            row[x] = pixel(in[x]);
    }
}

} // namespace

TextShadow::TextShadow(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void TextShadow::setSource(QQuickItem* source)
{
    if (m_source == source)
        return;
    for (auto& connection : m_moves)
        disconnect(connection);
    m_source = source;
    if (source) {
        const auto stale = [this] {
            m_stale = true;
            update();
        };
        m_moves[0] = connect(source, &QQuickItem::xChanged, this, stale);
        m_moves[1] = connect(source, &QQuickItem::yChanged, this, stale);
        m_moves[2] = connect(source, &QQuickItem::widthChanged, this, stale);
        m_moves[3] = connect(source, &QQuickItem::heightChanged, this, stale);
        m_moves[4] = connect(source, &QQuickItem::implicitWidthChanged, this, stale);
        m_moves[5] = connect(source, &QQuickItem::implicitHeightChanged, this, stale);
    }
    m_stale = true;
    update();
    emit sourceChanged();
}

void TextShadow::setText(const QString& text)
{
    if (m_text == text)
        return;
    m_text = text;
    m_stale = true;
    update();
    emit textChanged();
}

void TextShadow::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    m_stale = true;
    update();
    emit colorChanged();
}

void TextShadow::setRadius(qreal radius)
{
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    m_stale = true;
    update();
    emit radiusChanged();
}

void TextShadow::setHorizontalOffset(qreal offset)
{
    if (qFuzzyCompare(m_horizontalOffset, offset))
        return;
    m_horizontalOffset = offset;
    m_stale = true;
    update();
    emit horizontalOffsetChanged();
}

void TextShadow::setVerticalOffset(qreal offset)
{
    if (qFuzzyCompare(m_verticalOffset, offset))
        return;
    m_verticalOffset = offset;
    m_stale = true;
    update();
    emit verticalOffsetChanged();
}

QImage TextShadow::render(qreal ratio, QPointF* origin) const
{
    if (!m_source || m_source->width() <= 0 || m_source->height() <= 0)
        return {};
    std::vector<Line> lines;
    collect(m_source, m_source, 1, lines);
    if (lines.empty())
        return {};

    // The same reach past the source as the layer effect's quad.
    const qreal reach = std::ceil(std::max<qreal>(0, m_radius)) + std::max(std::abs(m_horizontalOffset), std::abs(m_verticalOffset));
    const int width = static_cast<int>(std::ceil((m_source->width() + 2 * reach) * ratio));
    const int height = static_cast<int>(std::ceil((m_source->height() + 2 * reach) * ratio));
    QImage glyphs(width, height, QImage::Format_ARGB32_Premultiplied);
    glyphs.fill(Qt::transparent);
    {
        QPainter painter(&glyphs);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(ratio, ratio);
        painter.translate(reach + m_horizontalOffset, reach + m_verticalOffset);
        // Not cut to the source: a glyph reaching past it (a descender below
        // a tight last line) is drawn whole, and so is its shadow, as far as
        // the image reaches.
        for (const Line& line : lines) {
            painter.setFont(line.font);
            painter.setPen(QColor::fromRgbF(0, 0, 0, static_cast<float>(line.alpha)));
            painter.drawText(line.baseline, line.text);
        }
    }

    std::vector<float> alpha(static_cast<size_t>(width) * static_cast<size_t>(height));
    coverageOf(glyphs, alpha);
    // The effect's deviation, (radius + 1) / 3.33 points; its taps fall
    // between texels, whose linear filtering adds a sixth of a texel's square.
    const qreal deviation = (std::max<qreal>(0, m_radius) + 1) / 3.3333 * ratio;
    blur(alpha, width, height, kernel(std::sqrt(deviation * deviation + 1.0 / 6.0)));

    QImage shadow(width, height, QImage::Format_ARGB32_Premultiplied);
    const QColor tint = m_color.toRgb();
    tintInto(shadow, alpha, { tint.redF(), tint.greenF(), tint.blueF(), tint.alphaF() });
    if (origin)
        *origin = mapFromItem(m_source, QPointF(-reach, -reach));
    return shadow;
}

QSGNode* TextShadow::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/)
{
    if (!m_stale && old)
        return old;
    m_stale = false;
    // A new image gets a new node, which owns its texture; the old node
    // takes the old texture with it.
    delete old;
    QPointF origin;
    const qreal ratio = window()->effectiveDevicePixelRatio();
    const QImage image = render(ratio, &origin);
    if (image.isNull())
        return nullptr;
    QSGImageNode* node = window()->createImageNode();
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setTexture(window()->createTextureFromImage(image));
    node->setRect(QRectF(origin, QSizeF(image.size()) / ratio));
    return node;
}

void TextShadow::itemChange(ItemChange change, const ItemChangeData& data)
{
    if (change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange) {
        m_stale = true;
        update();
    }
    QQuickItem::itemChange(change, data);
}

} // namespace vantle

#include "moc_TextShadow.cpp"
