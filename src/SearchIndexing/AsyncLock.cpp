/*
 * Takes the lock and passes it on; a release with waiters leaves m_locked set, so no newcomer gets
 * in before the resumed coroutine.
 */
#include "SearchIndexing/AsyncLock.h"

#include "Platform/SerialQueue.h"

namespace vantle {

bool AsyncLock::tryTake() noexcept
{
    if (m_locked)
        return false;
    m_locked = true;
    return true;
}

void AsyncLock::release()
{
    if (m_waiters.empty()) {
        m_locked = false;
        return;
    }
    const std::coroutine_handle<> next = m_waiters.front();
    m_waiters.pop_front();
    SerialQueue::resumeOn(SerialQueue::threadContext(), next);
}

} // namespace vantle
