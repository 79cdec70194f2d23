#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace vantle {

// What a handler knows about the call it serves. The caller may give up (its
// time limit passed) while the handler still runs: the handler cannot be
// stopped from outside, so it is told instead. A handler that can undo its
// work checks `isAbandoned()` before it commits and rolls back when nobody is
// waiting for the result any more; one that blocks on something slow can wait
// on `waitForAbandonment` in place of sleeping.
class ScriptCall
{
public:
    ScriptCall() = default;
    ScriptCall(const ScriptCall&) = delete;
    ScriptCall& operator=(const ScriptCall&) = delete;

    [[nodiscard]] bool isAbandoned() const;
    // Blocks until the caller gives up or `limit` passes; returns whether the
    // caller gave up.
    bool waitForAbandonment(std::chrono::milliseconds limit) const;

    // Marks the call as given up and wakes every waiter. Idempotent.
    void abandon();

private:
    // The standard wait condition, timed on the steady clock: its timed wait
    // (pthread_cond_clockwait on CLOCK_MONOTONIC) measures the limit on the
    // clock it reads, which a wall clock shifted for a whole process
    // (libfaketime, the date runner) leaves alone. Qt's wait condition goes
    // through pthread_cond_timedwait, whose deadline libfaketime converts as
    // if on the shifted wall clock: the wait then ended at once.
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    bool m_abandoned = false;
};

} // namespace vantle
