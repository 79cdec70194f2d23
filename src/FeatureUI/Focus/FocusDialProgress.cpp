/*
 * Turns style changes into a fraction that either stands still or runs down linearly to zero. The
 * setters store a field and queue one apply(), which compares the new style with the last applied
 * one in m_last, emits the redraw signals and then freezes the value, arms a run-down or leaves
 * the current one going. follow() derives the value from the elapsed clock, not from the previous
 * step, so a late timer tick adds no drift. Views see the result through setShown().
 */
#include "FeatureUI/Focus/FocusDialProgress.h"

#include <QMetaObject>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantle {
namespace {

// Steps slower than this wait for the dial's once-a-second refresh.
constexpr double kRefreshMilliseconds = 1000;

} // namespace

FocusDialProgress::FocusDialProgress(QObject* parent)
    : QObject(parent)
{
    // Single-shot, because follow() works out a new delay each time and may decide that no further
    // tick is needed.
    m_stepTimer.setSingleShot(true);
    connect(&m_stepTimer, &QTimer::timeout, this, &FocusDialProgress::follow);
}

void FocusDialProgress::setPixelRatio(double value)
{
    // pixelFraction() divides by the ratio, so zero and negative values are ignored.
    if (value <= 0 || value == m_pixelRatio)
        return;
    m_pixelRatio = value;
    emit pixelRatioChanged();
    if (m_animating)
        follow();
}

double FocusDialProgress::pixelFraction() const
{
    // The applied style wins over the fields, so a diameter that is set but still queued does not
    // change the step size early.
    const double diameter = m_last ? m_last->diameter : m_diameter;
    const double inset = m_last ? m_last->ringInset : m_ringInset;
    // The floor of 1 keeps a dial without a size from dividing by zero. With diameter 200, inset
    // 10 and ratio 2 the radius is 90 and the step 1 / (2 * pi * 180), about 0.00088 of a turn.
    const double radius = std::max(diameter / 2 - inset, 1.0);
    return 1.0 / (2 * std::numbers::pi * radius * m_pixelRatio);
}

double FocusDialProgress::runningFraction() const
{
    if (!m_animating || m_runMilliseconds <= 0)
        return m_stillFraction;
    const qint64 elapsed = m_elapsedForTesting ? *m_elapsedForTesting : m_runClock.elapsed();
    // A run from 0.5 over 1800000 ms reads 0.25 after 900000 ms. Past its end the factor turns
    // negative, and the maximum holds the result at 0.
    return std::max(m_runFrom * (1.0 - static_cast<double>(elapsed) / m_runMilliseconds), 0.0);
}

void FocusDialProgress::setShown(double fraction)
{
    if (fraction == m_shownFraction)
        return;
    m_shownFraction = fraction;
    emit shownFractionChanged();
}

void FocusDialProgress::follow()
{
    m_stepTimer.stop();
    if (!m_animating) {
        setShown(m_stillFraction);
        return;
    }
    const double now = runningFraction();
    const double step = pixelFraction();
    // Less than a pixel of progress is held back, with two exceptions: a value above the shown
    // one, and the end, where a remainder smaller than a pixel must still go to 0.
    if (m_shownFraction - now >= step || now > m_shownFraction || now <= 0)
        setShown(now);
    // m_animating stays true after the end, but no timer is armed. This return also keeps a run of
    // zero length or zero start away from the division below.
    if (now <= 0)
        return;
    // The time until the run-down is a pixel past what is shown.
    const double perMillisecond = m_runFrom / m_runMilliseconds;
    // Just after arming from 1.0 with a step of 0.00079, a 60 s run needs 47.4 ms, so the timer
    // gets 48. An hour's run needs 2844 ms and gets no timer.
    const double untilNext = (now - (m_shownFraction - step)) / perMillisecond;
    // Rounding up keeps the tick from firing before the pixel is complete, and the minimum of 1 ms
    // prevents a zero-delay timer loop.
    if (untilNext < kRefreshMilliseconds)
        m_stepTimer.start(static_cast<int>(std::clamp(std::ceil(untilNext), 1.0, kRefreshMilliseconds)));
}

template<class T> void FocusDialProgress::setField(T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    emit styleChanged();
    if (m_applyQueued)
        return;
    // One refresh changes several fields; deciding on the first of them would re-arm from a stale start.
    m_applyQueued = true;
    QMetaObject::invokeMethod(this, &FocusDialProgress::applyPending, Qt::QueuedConnection);
}

void FocusDialProgress::setDiameter(double value)
{
    setField(m_diameter, value);
}
void FocusDialProgress::setRingInset(double value)
{
    setField(m_ringInset, value);
}
void FocusDialProgress::setTrackWidth(double value)
{
    setField(m_trackWidth, value);
}
void FocusDialProgress::setKnobDiameter(double value)
{
    setField(m_knobDiameter, value);
}
void FocusDialProgress::setKnobBorderWidth(double value)
{
    setField(m_knobBorderWidth, value);
}
void FocusDialProgress::setAccentColor(const QColor& value)
{
    setField(m_accentColor, value);
}
void FocusDialProgress::setKnobFillColor(const QColor& value)
{
    setField(m_knobFillColor, value);
}
void FocusDialProgress::setIsRunning(bool value)
{
    setField(m_isRunning, value);
}
void FocusDialProgress::setStartFraction(double value)
{
    setField(m_startFraction, value);
}
void FocusDialProgress::setSegmentDuration(double value)
{
    setField(m_segmentDuration, value);
}
void FocusDialProgress::setArmID(int value)
{
    setField(m_armID, value);
}
void FocusDialProgress::setReduceMotion(bool value)
{
    setField(m_reduceMotion, value);
}

FocusDialProgress::Style FocusDialProgress::pendingStyle() const
{
    // The order must match the member order of Style: many neighbours are doubles, so a swap would
    // still compile.
    return { m_diameter, m_ringInset, m_trackWidth, m_knobDiameter, m_knobBorderWidth, m_accentColor, m_knobFillColor, m_isRunning,
        m_startFraction, m_segmentDuration, m_armID, m_reduceMotion };
}

void FocusDialProgress::applyPending()
{
    // Cleared before apply(), so a setter called from a slot during it queues another pass.
    m_applyQueued = false;
    apply(pendingStyle());
}

void FocusDialProgress::apply(const Style& style)
{
    // A reference, not a copy: the comparisons must come before m_last is overwritten, or the
    // style would be compared with itself.
    const std::optional<Style>& last = m_last;
    const bool geometryChanged = !last || last->diameter != style.diameter || last->ringInset != style.ringInset
        || last->trackWidth != style.trackWidth || last->knobDiameter != style.knobDiameter
        || last->knobBorderWidth != style.knobBorderWidth;
    const bool colorsChanged = !last || last->accentColor != style.accentColor || last->knobFillColor != style.knobFillColor;
    // startFraction and segmentDuration are left out on purpose of the comparison: a change in
    // them alone does not restart the clock, and the new values are only read at the next arming.
    const bool rearm = !last || last->reduceMotion != style.reduceMotion || last->armID != style.armID || geometryChanged
        || last->isRunning != style.isRunning;
    m_last = style;
    if (geometryChanged) {
        ++m_positionings;
        emit positioned();
    }
    if (colorsChanged) {
        ++m_colorings;
        emit colored();
    }
    if (style.reduceMotion || !style.isRunning) {
        m_animating = false;
        m_stillFraction = style.startFraction;
        emit displayChanged();
        follow();
    } else if (rearm) {
        // The resting values are the end of the run-down.
        m_stillFraction = 0;
        m_animating = style.segmentDuration > 0;
        m_runFrom = style.startFraction;
        // Capped at an hour, which also keeps the milliseconds within an int. A duration of 0.0004
        // s rounds to 0 ms, and runningFraction() then falls back to the resting value 0.
        m_runMilliseconds = m_animating ? static_cast<int>(std::llround(std::min(style.segmentDuration, 3600.0) * 1000.0)) : 0;
        ++m_runGeneration;
        m_runClock.start();
        emit displayChanged();
        // Shown before follow() runs, because follow() measures the next step from the shown
        // value.
        setShown(m_animating ? m_runFrom : 0);
        follow();
    } else {
        // A refresh of the running dial: the readout changes in this frame, so the arc catches up in it.
        follow();
    }
}

} // namespace vantle

#include "moc_FocusDialProgress.cpp"
