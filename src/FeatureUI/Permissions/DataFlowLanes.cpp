/*
 * Draws the moving packets over a cached picture of the lanes. advance() copies the clock's time
 * into m_time and asks for a repaint; paint() then refreshes the two caches if needed, copies the
 * lane image and stamps a read and a write packet per app at the phase that time gives. The colour
 * setters drop the caches by clearing m_packetRatio and m_lanes, and the next paint() rebuilds
 * them for the current pixel ratio. The pulses are derived from the same m_time, so the glows stay
 * in step with the packets.
 */
#include "FeatureUI/Permissions/DataFlowLanes.h"

#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Design/SymbolTable.h"
#include "FeatureUI/Permissions/DataFlowGeometry.h"
#include "Platform/Clock.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

#include <cmath>

namespace vantle {

namespace {

// Indexed by app, in the same order as m_readColors and as read0 to read2 in Packet.
constexpr const char* kReadSymbols[DataFlowGeometry::kAppCount] = { "calendar", "note.text", "checklist" };
// The packets' shadow: black at 18 %, 3 points soft, 1 point down.
constexpr double kShadowRadius = 3;
constexpr double kShadowOffsetY = 1;
constexpr double kShadowAlpha = 0.18;
// Room around a packet's square for its shadow.
constexpr double kPacketMargin = kShadowRadius + kShadowOffsetY + 1;

// A three-pass box blur of the alpha channel (a close stand-in for a
// Gaussian of the same radius), in place.
void blurAlpha(QImage& image, int radius)
{
    if (radius <= 0)
        return;
    const int w = image.width();
    const int h = image.height();
    std::vector<int> alpha(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            alpha[size_t(y) * w + x] = qAlpha(line[x]);
    }
    // The horizontal half of a pass writes here and the vertical half writes back to alpha, so no
    // sum reads a pixel that its own sweep has already changed.
    std::vector<int> scratch(alpha.size());
    const int span = 2 * radius + 1;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Past the border the edge pixel is repeated, so the divisor stays span. With
                // radius 3 the span is 7, and a lone 255 away from the edges spreads as 255 / 7 =
                // 36 over seven pixels.
                int sum = 0;
                for (int k = -radius; k <= radius; ++k)
                    sum += alpha[size_t(y) * w + std::clamp(x + k, 0, w - 1)];
                scratch[size_t(y) * w + x] = sum / span;
            }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int sum = 0;
                for (int k = -radius; k <= radius; ++k)
                    sum += scratch[size_t(std::clamp(y + k, 0, h - 1)) * w + x];
                alpha[size_t(y) * w + x] = sum / span;
            }
    }
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = qRgba(0, 0, 0, alpha[size_t(y) * w + x]);
    }
}

// One packet: the white symbol on a rounded square of `fill`, over its
// shadow, at the pixel ratio; null when the symbol is not in the table.
QImage makePacket(const QString& symbol, const QColor& fill, qreal ratio)
{
    if (!SymbolTable::shared().contains(symbol))
        return {};
    const double side = DataFlowLanes::kPacketSide;
    // 18 points plus a margin of 5 on each side is 28 points: 56 pixels at ratio 2, and 36.4
    // rounded up to 37 at ratio 1.3.
    const int pixels = int(std::ceil((side + 2 * kPacketMargin) * ratio));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QRectF square(kPacketMargin, kPacketMargin, side, side);
    const double radius = 0.32 * side;

    // The shadow is drawn opaque and faded to 18 % when it is composited, so the integer blur
    // works on the whole 0 to 255 range.
    QImage shadow(image.size(), QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    {
        QPainter painter(&shadow);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(ratio, ratio);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgbF(0, 0, 0, 1));
        painter.drawRoundedRect(square.translated(0, kShadowOffsetY), radius, radius);
    }
    blurAlpha(shadow, int(std::lround(kShadowRadius * ratio / 2)));

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(kShadowAlpha);
    // Drawn before the scale is set, because the shadow already has the image's size in pixels.
    painter.drawImage(0, 0, shadow);
    painter.setOpacity(1);
    painter.scale(ratio, ratio);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(square, radius, radius);
    static SymbolImageProvider renderer(SymbolTable::shared());
    const double glyph = 0.46 * side;
    const QImage mark = renderer.render(symbol, Qt::white, false, QSize(int(std::ceil(glyph * ratio)), int(std::ceil(glyph * ratio))));
    painter.drawImage(QRectF(square.center().x() - glyph / 2, square.center().y() - glyph / 2, glyph, glyph), mark);
    // Ended by hand, since the painter would otherwise still be active while the ratio is set and
    // the image returned. The ratio comes last because a painter opened on an image that has one
    // scales by it itself, which would double the explicit scale() above.
    painter.end();
    image.setDevicePixelRatio(ratio);
    return image;
}

// A dotted lane from `start` to `end` with a chevron at the end pointing the
// way the lane runs.
void drawLane(QPainter& painter, QPointF start, QPointF end, const QColor& color)
{
    QColor dots = color;
    dots.setAlphaF(color.alphaF() * 0.5);
    // The round caps add 1 point at both ends of a 0.1-point dash, which makes it a dot about 2
    // points across.
    QPen pen(dots, 2, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    // Qt counts dashes in pen widths: 0.1 on and 6 off in points.
    pen.setDashPattern({ 0.05, 3 });
    painter.setPen(pen);
    painter.drawLine(start, end);

    // The arms trail behind the tip: a lane running right gets -5, so they lie to its left, and
    // one running left gets 5.
    const double k = end.x() > start.x() ? -5 : 5;
    QColor chevron = color;
    chevron.setAlphaF(color.alphaF() * 0.85);
    painter.setPen(QPen(chevron, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF points[3] = { { end.x() + k, end.y() - 4 }, end, { end.x() + k, end.y() + 4 } };
    painter.drawPolyline(points, 3);
}

} // namespace

DataFlowLanes::DataFlowLanes(QQuickItem* parent)
    : QQuickPaintedItem(parent)
    , m_clock(MinuteClock::defaultClock())
    , m_accent(Qt::blue)
{
    m_readColors.fill(Qt::gray);
    setAntialiasing(true);
    setImplicitHeight(DataFlowGeometry::kHeight);
    m_time = DataFlowGeometry::timeFromEpochMilliseconds(m_clock->now().toMSecsSinceEpoch());
}

DataFlowLanes::~DataFlowLanes() = default;

void DataFlowLanes::setClock(std::shared_ptr<Clock> clock)
{
    m_clock = clock ? std::move(clock) : MinuteClock::defaultClock();
    advance();
}

void DataFlowLanes::setAnimated(bool animated)
{
    if (m_animated == animated)
        return;
    m_animated = animated;
    emit animatedChanged();
    emit timeChanged(); // the pulses read 0 while still
    update();
}

QVariantList DataFlowLanes::readColors() const
{
    QVariantList colors;
    for (const QColor& color : m_readColors)
        colors << color;
    return colors;
}

void DataFlowLanes::setReadColors(const QVariantList& colors)
{
    // Starting from the current colours lets a short list change only the first apps: one entry
    // recolours the top app and keeps the others. Entries beyond kAppCount are ignored.
    std::array<QColor, 3> next = m_readColors;
    for (int i = 0; i < DataFlowGeometry::kAppCount && i < colors.size(); ++i)
        next[i] = colors[i].value<QColor>();
    if (next == m_readColors)
        return;
    m_readColors = next;
    // The colours are baked into both caches, so both are dropped; keeping either would show the
    // old colour.
    m_packetRatio.reset();
    m_lanes = {};
    emit colorsChanged();
    update();
}

void DataFlowLanes::setAccent(const QColor& accent)
{
    if (m_accent == accent)
        return;
    m_accent = accent;
    m_packetRatio.reset();
    m_lanes = {};
    emit colorsChanged();
    update();
}

QVariantList DataFlowLanes::readPulses() const
{
    QVariantList pulses;
    for (int i = 0; i < DataFlowGeometry::kAppCount; ++i)
        pulses << (m_animated ? DataFlowGeometry::pulse(DataFlowGeometry::readPhase(i, m_time)) : 0.0);
    return pulses;
}

QVariantList DataFlowLanes::writePulses() const
{
    QVariantList pulses;
    for (int i = 0; i < DataFlowGeometry::kAppCount; ++i)
        pulses << (m_animated ? DataFlowGeometry::pulse(DataFlowGeometry::writePhase(i, m_time)) : 0.0);
    return pulses;
}

void DataFlowLanes::advance()
{
    const double now = DataFlowGeometry::timeFromEpochMilliseconds(m_clock->now().toMSecsSinceEpoch());
    if (now == m_time)
        return;
    m_time = now;
    emit timeChanged();
    // The still picture does not move with the time, so only the signal goes out. m_time keeps
    // following the clock, and the animation resumes at the clock's present position.
    if (m_animated)
        update();
}

void DataFlowLanes::preparePackets(qreal ratio)
{
    // An empty m_packetRatio equals no ratio, so a colour change leads here to a rebuild.
    if (m_packetRatio == ratio)
        return;
    for (int i = 0; i < DataFlowGeometry::kAppCount; ++i)
        m_packets[i] = makePacket(QString::fromLatin1(kReadSymbols[i]), m_readColors[i], ratio);
    m_packets[plus] = makePacket(QStringLiteral("plus"), m_accent, ratio);
    m_packets[pencil] = makePacket(QStringLiteral("pencil"), m_accent, ratio);
    m_packetRatio = ratio;
}

void DataFlowLanes::prepareLanes(qreal ratio)
{
    const QSize pixels(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio)));
    // m_lanes is null after a colour change; otherwise the size and ratio it was drawn for decide.
    if (!m_lanes.isNull() && m_lanesSize == size() && m_lanes.devicePixelRatio() == ratio)
        return;
    m_lanesSize = size();
    m_lanes = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    m_lanes.setDevicePixelRatio(ratio);
    m_lanes.fill(Qt::transparent);
    // An item without area gives a null image, on which no painter can be opened; it is tried
    // again at the next paint().
    if (pixels.isEmpty())
        return;
    QPainter painter(&m_lanes);
    painter.setRenderHint(QPainter::Antialiasing);
    const DataFlowGeometry geometry { width() };
    const double end = geometry.panelLaneEnd();
    for (int i = 0; i < DataFlowGeometry::kAppCount; ++i) {
        drawLane(painter, { DataFlowGeometry::kAppLaneEnd, DataFlowGeometry::readLaneY(i) }, { end, DataFlowGeometry::readLaneY(i) },
            m_readColors[i]);
        drawLane(painter, { end, DataFlowGeometry::writeLaneY(i) }, { DataFlowGeometry::kAppLaneEnd, DataFlowGeometry::writeLaneY(i) },
            m_accent);
    }
}

void DataFlowLanes::stamp(QPainter& painter, Packet packet, QPointF centre, double progress) const
{
    const double opacity = DataFlowGeometry::packetOpacity(progress);
    const QImage& image = m_packets[packet];
    if (opacity <= 0 || image.isNull())
        return;
    // The same 28 points makePacket() laid out, so the square itself lands 18 points wide with its
    // middle on centre, whatever the ratio.
    const double extent = kPacketSide + 2 * kPacketMargin;
    painter.setOpacity(opacity);
    painter.drawImage(QRectF(centre.x() - extent / 2, centre.y() - extent / 2, extent, extent), image);
}

void DataFlowLanes::paint(QPainter* painter)
{
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : painter->device()->devicePixelRatioF();
    preparePackets(ratio);
    prepareLanes(ratio);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setOpacity(1);
    painter->drawImage(QPointF(0, 0), m_lanes);
    const DataFlowGeometry geometry { width() };
    for (int i = 0; i < DataFlowGeometry::kAppCount; ++i) {
        const double p = m_animated ? DataFlowGeometry::readPhase(i, m_time) : DataFlowGeometry::kStillRead;
        const double q = m_animated ? DataFlowGeometry::writePhase(i, m_time) : DataFlowGeometry::kStillWrite;
        // The cast needs read0 to read2 to stay consecutive and in app order.
        stamp(*painter, Packet(read0 + i), geometry.readPacket(i, p), p);
        const bool pencilTrip = DataFlowGeometry::writeSymbol(i, m_time, m_animated) == QLatin1String("pencil");
        stamp(*painter, pencilTrip ? pencil : plus, geometry.writePacket(i, q), q);
    }
    // stamp() leaves its opacity on the painter, so it is put back.
    painter->setOpacity(1);
}

} // namespace vantle

#include "moc_DataFlowLanes.cpp"
