/*
 * Supplies UTC instants from the system or from a pinned value guarded by a mutex, which is
 * converted to UTC wherever it is set.
 */
#include "Platform/Clock.h"

namespace vantle {

std::shared_ptr<Clock> Clock::system()
{
    static const auto clock = std::make_shared<SystemClock>();
    return clock;
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTimeUtc();
}

FixedClock::FixedClock(QDateTime instant)
    : m_now(instant.toUTC())
{ }

QDateTime FixedClock::now() const
{
    std::lock_guard lock(m_mutex);
    return m_now;
}

void FixedClock::set(QDateTime instant)
{
    std::lock_guard lock(m_mutex);
    m_now = instant.toUTC();
}

void FixedClock::advance(qint64 milliseconds)
{
    // The lock spans both the read and the write, so concurrent advances add up.
    std::lock_guard lock(m_mutex);
    m_now = m_now.addMSecs(milliseconds);
}

} // namespace vantle
