/*
 * Keeps the clock and copies the call log out under the shared lock.
 */
#include "ProviderMocks/RecordingMock.h"

namespace vantle {

RecordingMock::RecordingMock(std::shared_ptr<Clock> clock)
    : m_clock(std::move(clock))
{ }

QStringList RecordingMock::recordedCalls() const
{
    std::lock_guard lock(m_mutex);
    return m_recordedCalls;
}

} // namespace vantle
