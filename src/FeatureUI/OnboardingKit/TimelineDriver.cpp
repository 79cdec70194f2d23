/*
 * Turns a schedule into a chain of single-shot timers that publish the clock's time. restart()
 * begins a timeline, and fire() then publishes and arms the next date until the schedule yields
 * none. A setter that changes a value restarts the chain, so no wait from the old settings
 * survives.
 */
#include "FeatureUI/OnboardingKit/TimelineDriver.h"

#include "Platform/Clock.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vantle {
namespace {

// Empty until setClock() is called; currentClock() then falls back to the system clock. A driver
// copies the pointer when constructed, so a later setClock() leaves its m_clock as it was.
std::shared_ptr<const Clock>& sharedClock()
{
    static std::shared_ptr<const Clock> clock;
    return clock;
}

std::shared_ptr<const Clock> currentClock()
{
    const std::shared_ptr<const Clock>& clock = sharedClock();
    return clock ? clock : Clock::system();
}

} // namespace

TimelineDriver::TimelineDriver(QObject* parent)
    : QObject(parent)
    , m_clock(currentClock())
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &TimelineDriver::fire);
    m_marks.period = m_burst.period;
    // After the properties of the declaration are set.
    QMetaObject::invokeMethod(this, &TimelineDriver::restart, Qt::QueuedConnection);
}

TimelineDriver::~TimelineDriver() = default;

void TimelineDriver::setClock(std::shared_ptr<const Clock> clock)
{
    sharedClock() = std::move(clock);
}

double TimelineDriver::now()
{
    return timelineSeconds(currentClock()->now());
}

void TimelineDriver::setKind(Kind kind)
{
    if (m_kind == kind)
        return;
    m_kind = kind;
    emit scheduleChanged();
    restart();
}

void TimelineDriver::setPeriod(double period)
{
    if (m_burst.period == period)
        return;
    m_burst.period = period;
    // Both schedules carry the same period, so switching kind keeps it, and fire() can read it
    // from the burst for either kind.
    m_marks.period = period;
    emit scheduleChanged();
    restart();
}

void TimelineDriver::setActiveFraction(double fraction)
{
    if (m_burst.activeFraction == fraction)
        return;
    m_burst.activeFraction = fraction;
    emit scheduleChanged();
    restart();
}

void TimelineDriver::setFrameRate(double rate)
{
    if (m_burst.frameRate == rate)
        return;
    m_burst.frameRate = rate;
    emit scheduleChanged();
    restart();
}

void TimelineDriver::setMarks(const QList<double>& marks)
{
    if (m_marks.marks == marks)
        return;
    m_marks.marks = marks;
    emit scheduleChanged();
    restart();
}

void TimelineDriver::setRunning(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    emit runningChanged();
    restart();
}

std::optional<double> TimelineDriver::dateAfter(double t) const
{
    return m_kind == Kind::Burst ? m_burst.next(t) : m_marks.next(t);
}

void TimelineDriver::restart()
{
    m_timer.stop();
    m_next.reset();
    if (!m_running) {
        // `scheduled` notifies through timeChanged, so stopping must emit it too. The time itself
        // keeps its last value.
        emit timeChanged();
        return;
    }
    // A new timeline: its first date is its start.
    const double start = timelineSeconds(m_clock->now());
    m_time = start;
    // Armed before the signal, so that a listener reading `scheduled` sees the new wait.
    arm(start);
    emit timeChanged();
}

void TimelineDriver::fire()
{
    const double current = timelineSeconds(m_clock->now());
    // The view draws the date it is drawn at; a late timer (a busy thread, a
    // suspend) goes on from now rather than catching up on missed dates, and
    // a clock set back more than a period starts the timeline again.
    double reached = m_next ? std::max(*m_next, current) : current;
    // With period 4, a date of 100 and a clock now at 90 are 10 s apart, more than 5, so the
    // timeline goes on from 90. A timer that is merely a little early stays within the limit and
    // goes on from the date it waited for, which keeps that date from being armed twice.
    if (reached - current > m_burst.period + 1)
        reached = current;
    arm(reached);
    // A pinned clock gives the same time again, so views are not told to redraw.
    if (m_time == current)
        return;
    m_time = current;
    emit timeChanged();
}

void TimelineDriver::arm(double from)
{
    m_next = dateAfter(from);
    if (!m_next)
        return;
    const double current = timelineSeconds(m_clock->now());
    const double wait = std::max(0.0, *m_next - current) * 1000.0;
    // QTimer takes whole milliseconds in an int: the fraction is dropped and longer waits are
    // capped. A date already past waits 0.
    m_timer.start(int(std::min(wait, double(std::numeric_limits<int>::max()))));
}

} // namespace vantle

#include "moc_TimelineDriver.cpp"
