#pragma once

#include "Platform/SerialQueue.h"

#include <coroutine>
#include <type_traits>

namespace vantle {

// Suspends the awaiting coroutine until the next turn of its thread's event
// loop, so a task launched from a synchronous call starts its work after the
// caller has returned.
struct EventLoopTurn {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const { SerialQueue::resumeOn(SerialQueue::threadContext(), handle); }
    void await_resume() const noexcept { }
};
static_assert(std::is_trivially_destructible_v<EventLoopTurn>);

} // namespace vantle
