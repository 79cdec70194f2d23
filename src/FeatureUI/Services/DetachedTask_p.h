#pragma once

#include "Platform/CapturedTask.h"

#include <QCoroTask>

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace vantle::detail {

// Runs a task in a coroutine of its own and lets a caller await its result.
// The work is no child of the caller: when the awaiting coroutine is
// destroyed mid-way (its view went away), the work still runs to the end and
// its result is dropped. Single-threaded: start, completion and the caller
// all live on the main thread.
template<class T> class Detached
{
    struct State {
        std::optional<T> value;
        std::exception_ptr error;
        bool done = false;
        std::coroutine_handle<> waiter;
    };

public:
    template<class Make> static Detached start(Make make)
    {
        auto state = std::make_shared<State>();
        run(state, std::move(make));
        return Detached(std::move(state));
    }

    Detached(Detached&& other) noexcept
        : m_state(std::move(other.m_state))
        , m_handle(std::exchange(other.m_handle, {}))
    { }
    Detached(const Detached&) = delete;
    Detached& operator=(const Detached&) = delete;
    Detached& operator=(Detached&&) = delete;
    // A caller destroyed while waiting is forgotten, never resumed.
    ~Detached()
    {
        if (m_state && m_handle && m_state->waiter == m_handle)
            m_state->waiter = {};
    }

    bool await_ready() const noexcept { return m_state->done; }
    void await_suspend(std::coroutine_handle<> handle) noexcept
    {
        m_handle = handle;
        m_state->waiter = handle;
    }
    T await_resume()
    {
        m_state->waiter = {};
        m_handle = {};
        if (m_state->error)
            std::rethrow_exception(m_state->error);
        return std::move(*m_state->value);
    }

private:
    explicit Detached(std::shared_ptr<State> state)
        : m_state(std::move(state))
    { }

    template<class Make> static void run(std::shared_ptr<State> state, Make make)
    {
        // Dropping the returned task detaches it; it frees itself when done.
        [](std::shared_ptr<State> s, Make m) -> QCoro::Task<void> {
            auto work = m();
            Captured<T> done = co_await captured(std::move(work));
            s->value = std::move(done.value);
            s->error = done.error;
            s->done = true;
            if (auto waiter = std::exchange(s->waiter, {}))
                waiter.resume();
        }(std::move(state), std::move(make));
    }

    std::shared_ptr<State> m_state;
    std::coroutine_handle<> m_handle;
};

} // namespace vantle::detail
