/*
 * Publishes a time value that moves on when the clock's minute does. setClock() takes a reading
 * and arms the timer; its timeout runs fire(), which publishes if the minute differs and arms
 * again, so the cycle keeps itself going. Objects built without a clock copy the process-wide
 * default at construction, so replacing that default later does not affect them.
 */
#include "FeatureUI/Design/MinuteClock.h"

#include "Platform/Clock.h"

#include <algorithm>

namespace vantle {

namespace {

constexpr qint64 minuteMs = 60 * 1000;

qint64 minuteOf(const QDateTime& instant)
{
    const qint64 ms = instant.toMSecsSinceEpoch();
    // Integer division truncates towards zero, so times before 1970 are shifted to round down: -1
    // ms gives -60000 / 60000 = -1, not 0.
    return ms >= 0 ? ms / minuteMs : (ms - minuteMs + 1) / minuteMs;
}

std::shared_ptr<Clock>& minuteDefaultClock()
{
    static std::shared_ptr<Clock> clock = Clock::system();
    return clock;
}

class FunctionClock final : public Clock
{
public:
    explicit FunctionClock(std::function<QDateTime()> now)
        : m_now(std::move(now))
    { }
    [[nodiscard]] QDateTime now() const override { return m_now(); }

private:
    std::function<QDateTime()> m_now;
};

} // namespace

std::shared_ptr<Clock> MinuteClock::reading(std::function<QDateTime()> now)
{
    return now ? std::make_shared<FunctionClock>(std::move(now)) : Clock::system();
}

void MinuteClock::setDefaultClock(std::shared_ptr<Clock> clock)
{
    minuteDefaultClock() = clock ? std::move(clock) : Clock::system();
}

std::shared_ptr<Clock> MinuteClock::defaultClock()
{
    return minuteDefaultClock();
}

MinuteClock::MinuteClock(QObject* parent)
    : MinuteClock(minuteDefaultClock(), parent)
{ }

MinuteClock::MinuteClock(std::shared_ptr<Clock> clock, QObject* parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &MinuteClock::fire);
    setClock(std::move(clock));
}

MinuteClock::~MinuteClock() = default;

void MinuteClock::setClock(std::shared_ptr<Clock> clock)
{
    m_clock = clock ? std::move(clock) : Clock::system();
    const QDateTime now = m_clock->now();
    if (now != m_now) {
        m_now = now;
        emit nowChanged();
    }
    arm(now);
}

void MinuteClock::arm(const QDateTime& from)
{
    const qint64 next = (minuteOf(from) + 1) * minuteMs;
    // A reading of 59,990 ms waits 10 ms; one exactly on a boundary waits the full 60,000.
    m_timer.start(int(std::max<qint64>(1, next - from.toMSecsSinceEpoch())));
}

void MinuteClock::fire()
{
    const QDateTime now = m_clock->now();
    // Testing for a different minute, not a later one, also publishes when the clock is set back.
    if (minuteOf(now) != minuteOf(m_now)) {
        m_now = now;
        emit nowChanged();
    }
    arm(now);
}

} // namespace vantle

#include "moc_MinuteClock.cpp"
