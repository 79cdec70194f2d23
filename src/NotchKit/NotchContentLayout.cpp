/*
 * Derives the silhouette's sizes and corners from the stored context and radii each time they are
 * read, so a setter only stores its value and signals. A change of state also runs the reveal: the
 * content is hidden, and after an expansion a timer shows it again.
 */
#include "NotchKit/NotchContentLayout.h"

#include <QPointer>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace vantle {

NotchContentLayout::NotchContentLayout(QObject* parent)
    : NotchContentLayout(makePreciseNotchTimer, parent)
{ }

NotchContentLayout::NotchContentLayout(NotchTimerFactory makeTimer, QObject* parent)
    : QObject(parent)
    , m_revealTimer(makeTimer())
{ }

void NotchContentLayout::setContext(const NotchContext& context)
{
    // A first context is announced even if it equals the default one, which the comparison below
    // would otherwise drop.
    const bool first = !m_hasContext;
    const bool stateChanged = context.state != m_context.state;
    m_hasContext = true;
    if (!first && context == m_context)
        return;
    m_context = context;
    emit layoutChanged();
    // A change of size alone leaves a pending reveal running.
    if (first || stateChanged)
        reveal();
}

void NotchContentLayout::setMediumCornerRadius(double radius)
{
    if (radius == m_medium)
        return;
    m_medium = radius;
    emit layoutChanged();
}

void NotchContentLayout::setCollapsedCornerRadius(double radius)
{
    if (radius == m_collapsedRadius)
        return;
    m_collapsedRadius = radius;
    emit layoutChanged();
}

void NotchContentLayout::setExpandedCornerRadius(double radius)
{
    if (radius == m_expandedRadius)
        return;
    m_expandedRadius = radius;
    emit layoutChanged();
}

void NotchContentLayout::setRevealDelay(double milliseconds)
{
    if (milliseconds == m_revealDelay)
        return;
    // Read only when a reveal starts, so a timer already running keeps its old delay.
    m_revealDelay = milliseconds;
    emit revealDelayChanged();
}

double NotchContentLayout::bodyWidth() const
{
    // Leaves room for an ear on each side: a 400 wide panel with radius 10 gives a body of 380,
    // and frameWidth() adds the ears back to 400.
    if (expanded())
        return std::max(m_context.panelSize.width() - 2 * m_medium, 0.0);
    return m_context.notchSize.width() + 2 * m_context.collapsedAccessoryWidth;
}

double NotchContentLayout::bodyHeight() const
{
    return expanded() ? m_context.panelSize.height() : m_context.notchSize.height();
}

double NotchContentLayout::contentWidth() const
{
    return expanded() ? bodyWidth() : std::max(m_context.expandedPanelSize.width() - 2 * m_medium, 0.0);
}

double NotchContentLayout::contentHeight() const
{
    return expanded() ? bodyHeight() : m_context.expandedPanelSize.height();
}

double NotchContentLayout::earRadius() const
{
    return expanded() ? m_medium : 0;
}

double NotchContentLayout::bottomCornerRadius() const
{
    return expanded() ? m_expandedRadius : m_collapsedRadius;
}

void NotchContentLayout::reveal()
{
    // Cancelled first, so a reveal left from an earlier expansion cannot show content on a
    // collapsed notch.
    m_revealTimer->cancel();
    setContentVisible(false);
    if (!expanded())
        return;
    // A NaN, infinite or negative delay counts as 0, and the reveal still goes through the timer.
    const double delay = std::isfinite(m_revealDelay) ? std::max(m_revealDelay, 0.0) : 0.0;
    // The callback does nothing if the layout has been destroyed by then.
    QPointer<NotchContentLayout> self(this);
    m_revealTimer->start(std::chrono::duration_cast<NotchDuration>(std::chrono::duration<double, std::milli>(delay)), [self] {
        if (self)
            self->setContentVisible(true);
    });
}

void NotchContentLayout::setContentVisible(bool visible)
{
    if (visible == m_contentVisible)
        return;
    m_contentVisible = visible;
    emit contentVisibleChanged();
}

} // namespace vantle

#include "moc_NotchContentLayout.cpp"
