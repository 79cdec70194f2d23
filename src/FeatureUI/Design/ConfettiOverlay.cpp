/*
 * Plays confetti bursts over a scene. A new identifier leads to start(), which builds the burst
 * and runs m_clock; each tick goes to advance(), which stores the elapsed time and requests a
 * repaint, and paint() works out the pieces from that time. When the clock ends, tearDown() drops
 * the burst. The methods share m_burst, and advance(), holdAt(), tearDown() and paint() do nothing
 * while it is empty.
 */
#include "FeatureUI/Design/ConfettiOverlay.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QSGNode>

#include <algorithm>
#include <cmath>

namespace vantle {

ConfettiOverlay::ConfettiOverlay(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    setAntialiasing(true);
    // The shower begins above the top edge and falls across the whole item.
    setClip(false);
    // Runs on Qt's animation clock, so a stepped or paused driver steps it too.
    m_clock.setStartValue(0.0);
    m_clock.setEasingCurve(QEasingCurve::Linear);
    connect(&m_clock, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) { advance(value.toDouble()); });
    // The signal comes when the clock reaches its end, not from stop(), so restarting or holding a
    // burst does not tear it down.
    connect(&m_clock, &QVariantAnimation::finished, this, &ConfettiOverlay::tearDown);
}

void ConfettiOverlay::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    // Records the initial identifier as already seen; from here on setBurstID() can start bursts.
    m_lastBurstID = m_burstID;
}

void ConfettiOverlay::setBurstID(const QString& id)
{
    if (id == m_burstID)
        return;
    m_burstID = id;
    emit burstIDChanged();
    // Before completion the value is only what the overlay starts from.
    if (!m_lastBurstID || id.isEmpty() || id == *m_lastBurstID)
        return;
    // An empty identifier is not recorded, so "a", then empty, then "a" again bursts once.
    m_lastBurstID = id;
    start();
}

void ConfettiOverlay::setColors(const QList<QColor>& colors)
{
    if (colors == m_colors)
        return;
    m_colors = colors;
    emit colorsChanged();
}

void ConfettiOverlay::setSeed(const QVariant& seed)
{
    // Undefined or null clears the seed, while 0 is a seed like any other.
    const std::optional<std::uint32_t> value
        = seed.isValid() && !seed.isNull() ? std::optional<std::uint32_t>(seed.toUInt()) : std::nullopt;
    if (value == m_seed)
        return;
    m_seed = value;
    emit seedChanged();
}

void ConfettiOverlay::setReduceMotion(bool reduce)
{
    if (reduce == m_reduceMotion)
        return;
    // Read by start() alone, so a running burst keeps its timings.
    m_reduceMotion = reduce;
    emit reduceMotionChanged();
}

void ConfettiOverlay::start()
{
    m_clock.stop();
    // The burst keeps the colours it began with: its pieces index them.
    m_burstColors = m_colors.isEmpty() ? QList<QColor> { QColor(Qt::gray) } : m_colors;
    m_burst.emplace(int(m_burstColors.size()), m_reduceMotion, m_seed ? *m_seed : QRandomGenerator::global()->generate());
    ++m_burstCount;
    // End value in seconds and duration in milliseconds span the same time, so the linear clock
    // hands advance() real elapsed seconds: 2.0 over 2000 ms for a full shower.
    m_clock.setEndValue(m_burst->timings().teardown());
    m_clock.setDuration(int(std::lround(m_burst->timings().teardown() * 1000)));
    // No caller passes a negative time, so advance(0) below is not dropped as a repeat.
    m_elapsed = -1;
    // Also announces burstCount, hence sent even when one burst replaces another.
    emit activeChanged();
    advance(0);
    m_clock.start();
}

void ConfettiOverlay::advance(double seconds)
{
    if (!m_burst || seconds == m_elapsed)
        return;
    m_elapsed = seconds;
    // holdAt() can move time backwards, so emitting may become true again.
    const bool emitting = seconds < m_burst->timings().emissionWindow;
    if (emitting != m_emitting) {
        m_emitting = emitting;
        emit emittingChanged();
    }
    update();
}

void ConfettiOverlay::holdAt(double seconds)
{
    if (!m_burst)
        return;
    m_clock.stop();
    // With its clock stopped, the held burst stays active until another replaces it.
    advance(std::clamp(seconds, 0.0, m_burst->timings().teardown()));
}

// Between bursts the layer draws nothing and holds nothing: a painted item
// otherwise keeps a window-sized image and texture for its empty picture.
QSGNode* ConfettiOverlay::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data)
{
    if (!m_burst) {
        // Returning null hands no node back, so the old one has to be deleted here.
        delete oldNode;
        return nullptr;
    }
    return QQuickPaintedItem::updatePaintNode(oldNode, data);
}

void ConfettiOverlay::tearDown()
{
    if (!m_burst)
        return;
    // Emptied before the signals, so a handler reading active already gets false.
    m_burst.reset();
    if (m_emitting) {
        m_emitting = false;
        emit emittingChanged();
    }
    emit activeChanged();
    update();
}

void ConfettiOverlay::paint(QPainter* painter)
{
    if (!m_burst)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    // Centred on the origin, so each piece turns and scales about its own middle.
    const QRectF piece(
        -ConfettiBurst::pieceWidth / 2, -ConfettiBurst::pieceHeight / 2, ConfettiBurst::pieceWidth, ConfettiBurst::pieceHeight);
    const QList<ConfettiPiece> pieces = m_burst->piecesAt(m_elapsed, width());
    for (const ConfettiPiece& p : pieces) {
        painter->save();
        painter->translate(p.centre);
        painter->rotate(p.angle * 180 / M_PI);
        painter->scale(p.scale, p.scale);
        painter->setOpacity(p.opacity);
        painter->setBrush(m_burstColors.at(p.colour));
        painter->drawRoundedRect(piece, ConfettiBurst::pieceRadius, ConfettiBurst::pieceRadius);
        painter->restore();
    }
}

} // namespace vantle

#include "moc_ConfettiOverlay.cpp"
