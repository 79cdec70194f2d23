/*
 * Turns global pointer positions into canvas points, works out which pixels of the overlay take
 * input, and picks the screen to cover. The held flag links the first two: poll() can only clear
 * it, and while it is set inputShape() returns the whole window instead of the stage's regions.
 */
#include "App/FocusCelebrationRouting.h"

namespace vantle {

std::optional<QPointF> FocusCelebrationRouting::canvasPoint(const QPoint& global) const
{
    // Off this screen the stage gets no point at all. On a screen at (1920, 0), global (2000, 50)
    // becomes (80, 50).
    if (!m_screen.contains(global))
        return std::nullopt;
    return QPointF(global - m_screen.topLeft());
}

void FocusCelebrationRouting::poll(const QPoint& global, bool leftButtonDown)
{
    // A release anywhere ends a held press, even one the overlay never saw.
    if (!leftButtonDown)
        m_holding = false;
    // The stage is told of the hold, not the raw button, so a press begun in another window
    // arrives as a mere hover.
    m_stage.updatePointer(canvasPoint(global), m_holding);
}

QList<QRect> FocusCelebrationRouting::inputShape() const
{
    if (m_holding)
        return { QRect(QPoint(0, 0), m_screen.size()) };
    QList<QRect> shape;
    for (const QRectF& region : m_stage.interactiveRegions()) {
        const QRect r = region.toAlignedRect().intersected(QRect(QPoint(0, 0), m_screen.size()));
        if (!r.isEmpty())
            shape.append(r);
    }
    return shape;
}

std::optional<qsizetype> FocusCelebrationRouting::targetScreen(
    const std::optional<QRect>& frontmost, const QList<QRect>& screens, const QPoint& cursor, std::optional<qsizetype> primary)
{
    if (screens.isEmpty())
        return std::nullopt;
    if (frontmost) {
        qsizetype best = -1;
        qint64 bestArea = 0;
        for (qsizetype i = 0; i < screens.size(); ++i) {
            const QRect overlap = screens[i].intersected(*frontmost);
            const qint64 area = overlap.isEmpty() ? 0 : qint64(overlap.width()) * overlap.height();
            // A window overlapping no screen leaves best at -1, and the pointer decides.
            if (area > bestArea) {
                best = i;
                bestArea = area;
            }
        }
        if (best >= 0)
            return best;
    }
    for (qsizetype i = 0; i < screens.size(); ++i) {
        if (screens[i].contains(cursor))
            return i;
    }
    if (primary && *primary >= 0 && *primary < screens.size())
        return primary;
    return std::nullopt;
}

} // namespace vantle
