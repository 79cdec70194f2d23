/*
 * Draws liquid by turning a handful of ellipses into one merged shape. A canvas reads a flow from
 * its source, turns the source's clock into a progress, asks the flow for its blobs at that
 * progress and hands them to renderMetaballs(), which fills, blurs and thresholds them.
 * liquidNeckBlobs() supplies such blobs for the liquid under the notch, and two pointer tests
 * serve the card. Apart from the canvas and its source pointer nothing here keeps state, so the
 * same clock reading and flow give the same picture.
 */
#include "FeatureUI/Celebrations/MetaballCanvas.h"

#include <QPainter>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantle {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kSigma = 4.5; // points: the blur's reach of 9 as two deviations
constexpr int kPasses = 3;

// Odd box widths whose three passes have the variance of a Gaussian of `sigma` pixels.
std::array<int, kPasses> boxWidths(double sigma)
{
    // A box of width w has variance (w² − 1) / 12, so this is the width three equal passes would
    // need. For a sigma of 4.5 it is √82, about 9.06.
    const double ideal = std::sqrt(12 * sigma * sigma / kPasses + 1);
    int lower = int(std::floor(ideal));
    // An even box has no middle pixel and would shift the picture by half a pixel.
    if (lower % 2 == 0)
        --lower;
    lower = std::max(lower, 1);
    const int upper = lower + 2;
    const double m = (12 * sigma * sigma - kPasses * lower * lower - 4 * kPasses * lower - 3 * kPasses) / (-4.0 * lower - 4);
    // Counts the passes that take the narrower width, despite the name. A sigma of 4.5 gives
    // 2.925, so all three are 9; a sigma of 9 gives 1.5, rounded to 2, so 17, 17 and 19.
    const int wide = int(std::lround(m));
    std::array<int, kPasses> widths {};
    for (int i = 0; i < kPasses; ++i)
        widths[i] = i < wide ? lower : upper;
    return widths;
}

// One running-sum box pass along rows (or columns), edges treated as clear.
void boxPass(std::vector<float>& from, std::vector<float>& to, int width, int height, int radius, bool rows)
{
    const int lines = rows ? height : width;
    const int length = rows ? width : height;
    const int stride = rows ? 1 : width;
    const float scale = 1.0F / float(2 * radius + 1);
    for (int line = 0; line < lines; ++line) {
        const int base = rows ? line * width : line;
        float sum = 0;
        for (int i = 0; i <= std::min(radius, length - 1); ++i)
            sum += from[std::size_t(base + i * stride)];
        for (int i = 0; i < length; ++i) {
            // `from` and `to` must be different buffers: the pixel leaving the sum is read after
            // its place in `to` has been written. The divisor stays the full width near an edge,
            // so what lies outside counts as clear.
            to[std::size_t(base + i * stride)] = sum * scale;
            const int enter = i + radius + 1;
            const int leave = i - radius;
            if (enter < length)
                sum += from[std::size_t(base + enter * stride)];
            if (leave >= 0)
                sum -= from[std::size_t(base + leave * stride)];
        }
    }
}

} // namespace

std::array<MetaballBlob, 2> liquidNeckBlobs(double progress, QPointF notchCenter)
{
    double p = progress;
    double a = 0;
    // Written as a negated test so that NaN lands here too and draws the finished neck.
    if (!(p < 1)) {
        p = 1;
        a = kPi / 2;
    } else if (p < 0) {
        p = 0;
    } else {
        a = std::min(p / 0.35, 1.0) * kPi / 2;
    }
    // s runs over progress 0.35 to 0.75 and k over 0.75 to 1. The bulge swells to 9, shrinks back
    // to 0 along s, then wobbles and dies out along k; the pieces meet at 9 and at 0, so the bulb
    // never jumps.
    const double s = std::clamp((p - 0.35) / 0.4, 0.0, 1.0);
    const double k = std::clamp((p - 0.75) * 4, 0.0, 1.0);
    double bulge = 0;
    if (k > 0)
        bulge = (1 - k) * std::sin(3 * kPi * k) * 4;
    else if (s > 0)
        bulge = 9 * (1 - s);
    else
        bulge = 9 * std::sin(a);
    const MetaballBlob bulb { notchCenter, 15 + bulge, 0.72 * (15 + bulge) };
    const double r = std::min(4 + 13 * s, 17.0);
    // At progress 0.55, s is 0.5 and k is 0: the drop has radius 10.5 and hangs 11.5 below the
    // notch. At 1 it ends with radius 17, 60 below.
    const MetaballBlob drop { { notchCenter.x(), notchCenter.y() + 46 * s * s + 14 * k }, r, r };
    return { bulb, drop };
}

double canvasProgress(double elapsed, double duration)
{
    // A zero, negative or NaN duration counts as finished, which also avoids the division.
    if (!(duration > 0))
        return 1;
    return std::clamp(elapsed / duration, 0.0, 1.0);
}

QImage renderMetaballs(const QRectF& region, const std::vector<MetaballBlob>& blobs, double pixelRatio)
{
    const double ratio = pixelRatio > 0 ? pixelRatio : 1;
    const int width = std::max(0, int(std::ceil(region.width() * ratio)));
    const int height = std::max(0, int(std::ceil(region.height() * ratio)));
    QImage out(width, height, QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(ratio);
    out.fill(Qt::transparent);
    // An empty region or blob list gives a clear image.
    if (width == 0 || height == 0 || blobs.empty())
        return out;

    QImage mask(width, height, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        // The mask has no pixel ratio of its own, so the painter scales points to pixels; blob
        // centres are shifted so the region's corner is the origin.
        painter.scale(ratio, ratio);
        for (const MetaballBlob& b : blobs)
            painter.drawEllipse(
                QRectF(b.center.x() - region.left() - b.radiusX, b.center.y() - region.top() - b.radiusY, 2 * b.radiusX, 2 * b.radiusY));
    }

    std::vector<float> a(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y) {
        const uchar* line = mask.constScanLine(y);
        for (int x = 0; x < width; ++x)
            a[std::size_t(y * width + x)] = float(line[x]) / 255.0F;
    }
    std::vector<float> scratch(a.size());
    // Sigma is scaled to pixels, so the liquid merges alike on each screen. The column pass writes
    // back into `a`, which therefore holds the result after each round.
    for (const int w : boxWidths(kSigma * ratio)) {
        const int radius = (w - 1) / 2;
        boxPass(a, scratch, width, height, radius, true);
        boxPass(scratch, a, width, height, radius, false);
    }
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        // Half is the level a blurred straight edge has at its old place, so outlines hardly move,
        // while in a narrow gap the blur from both sides adds up past half and bridges it.
        for (int x = 0; x < width; ++x)
            line[x] = a[std::size_t(y * width + x)] >= 0.5F ? qRgba(0, 0, 0, 255) : 0;
    }
    return out;
}

std::optional<QPointF> hoverSheenCenter(const std::optional<QPointF>& pointer, QPointF cardCenter, QSizeF cardSize)
{
    if (!pointer)
        return std::nullopt;
    const QPointF l = *pointer - cardCenter + QPointF(cardSize.width() / 2, cardSize.height() / 2);
    if (l.x() < 0 || l.x() > cardSize.width() || l.y() < 0 || l.y() > cardSize.height())
        return std::nullopt;
    return l;
}

bool hoverProbeContains(const std::optional<QPointF>& pointer, const QRectF& frame)
{
    // With the far edges left out, a pointer on the border of two adjoining frames belongs to one
    // of them only.
    return pointer && pointer->x() >= frame.left() && pointer->x() < frame.right() && pointer->y() >= frame.top()
        && pointer->y() < frame.bottom();
}

MetaballCanvas::MetaballCanvas(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
}

void MetaballCanvas::setSource(QObject* object)
{
    // An object of another type casts to null and is treated as no source.
    auto* source = qobject_cast<MetaballSource*>(object);
    if (source == m_source)
        return;
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (source)
        connect(source, &MetaballSource::flowChanged, this, [this] { update(); });
    emit sourceChanged();
    update();
}

void MetaballCanvas::paint(QPainter* painter)
{
    if (!m_source || !m_source->flow())
        return;
    const MetaballFlow& flow = *m_source->flow();
    const double progress = canvasProgress(m_source->clockSeconds() - flow.start, flow.duration);
    const double ratio = window() ? window()->effectiveDevicePixelRatio() : 1;
    const std::vector<MetaballBlob> blobs = flow.blobs ? flow.blobs(progress) : std::vector<MetaballBlob> {};
    // The image is drawn at the item's own origin because the view places the item over the
    // region. It carries the pixel ratio, so 200 pixels at a ratio of 2 cover 100 points.
    painter->drawImage(QPointF(0, 0), renderMetaballs(flow.region, blobs, ratio));
}

} // namespace vantle

#include "moc_MetaballCanvas.cpp"
