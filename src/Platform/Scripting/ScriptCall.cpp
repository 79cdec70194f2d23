/*
 * Shares one mutex-guarded flag between the caller who gives up and the handler that polls or
 * waits for it.
 */
#include "Platform/Scripting/ScriptCall.h"

namespace vantle {

bool ScriptCall::isAbandoned() const
{
    const std::lock_guard lock(m_mutex);
    return m_abandoned;
}

bool ScriptCall::waitForAbandonment(std::chrono::milliseconds limit) const
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_until(lock, std::chrono::steady_clock::now() + limit, [this] { return m_abandoned; });
}

void ScriptCall::abandon()
{
    {
        // Setting the flag under the mutex keeps a waiter from missing the wake-up between its
        // check and its sleep.
        const std::lock_guard lock(m_mutex);
        m_abandoned = true;
    }
    m_changed.notify_all();
}

} // namespace vantle
