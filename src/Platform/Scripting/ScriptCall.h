#pragma once

#include <QMutex>
#include <QWaitCondition>

#include <chrono>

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
    // Qt's wait condition rather than the standard one: its timed wait goes
    // through pthread_cond_timedwait, which a clock shifted for a whole
    // process (libfaketime) also shifts, where the standard one's
    // pthread_cond_clockwait would wait for the shifted time on the real clock.
    mutable QMutex m_mutex;
    mutable QWaitCondition m_changed;
    bool m_abandoned = false;
};

} // namespace vantle
