/*
 * Draws a confetti burst as round dots for whatever time it is given; it has no clock of its own.
 * The burst is built on the first paint that needs it and kept until the seed or the colours
 * change, so a new time only asks it for new piece positions.
 */
#include "FeatureUI/Celebrations/DealtCardConfetti.h"

#include <QPainter>

namespace vantle {

namespace {

constexpr double kDot = 6;

} // namespace

DealtCardConfetti::DealtCardConfetti(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
}

void DealtCardConfetti::setTime(double time)
{
    if (time == m_time)
        return;
    m_time = time;
    emit timeChanged();
    update();
}

void DealtCardConfetti::setSeed(int seed)
{
    if (seed == m_seed)
        return;
    m_seed = seed;
    m_burst.reset();
    emit seedChanged();
    update();
}

void DealtCardConfetti::setColors(const QList<QColor>& colors)
{
    if (colors == m_colors)
        return;
    m_colors = colors;
    // Pieces refer to colours by index, and the kept burst was built for the old list's size.
    m_burst.reset();
    emit colorsChanged();
    update();
}

void DealtCardConfetti::paint(QPainter* painter)
{
    // A negative time shows nothing.
    if (m_time < 0 || m_colors.isEmpty())
        return;
    if (!m_burst)
        m_burst = ConfettiBurst::point(int(m_colors.size()), std::uint32_t(m_seed));
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->translate(width() / 2, height() / 2);
    const QRectF dot(-kDot / 2, -kDot / 2, kDot, kDot);
    for (const ConfettiPiece& p : m_burst->piecesAt(m_time, width())) {
        painter->save();
        // Moving before scaling keeps the piece's centre in place, so only the dot shrinks or
        // grows.
        painter->translate(p.centre);
        painter->scale(p.scale, p.scale);
        painter->setOpacity(p.opacity);
        painter->setBrush(m_colors.at(p.colour));
        painter->drawEllipse(dot);
        painter->restore();
    }
}

} // namespace vantle

#include "moc_DealtCardConfetti.cpp"
