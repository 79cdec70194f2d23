#pragma once

#include <QtGlobal>

#include <coroutine>
#include <deque>
#include <type_traits>
#include <utility>

namespace vantle {

// A first-come, first-served lock for coroutines of one thread: an indexer
// holds it for a whole pass, so a rebuild and a watch pass never interleave at
// their suspension points. A waiter is resumed through the event loop of the
// thread it waits on, never from inside the releasing coroutine.
//
//     auto guard = co_await lock.acquire();
//
// Thread-confined: lock, wait and release on the thread that owns the lock.
class AsyncLock
{
public:
    // Releases the lock when destroyed; movable, so a coroutine can hold it.
    class Guard
    {
    public:
        explicit Guard(AsyncLock* lock)
            : m_lock(lock)
        { }
        Guard(Guard&& other) noexcept
            : m_lock(std::exchange(other.m_lock, nullptr))
        { }
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;
        Guard& operator=(Guard&&) = delete;
        ~Guard()
        {
            if (m_lock)
                m_lock->release();
        }

    private:
        AsyncLock* m_lock;
    };

    // Owns nothing, so a doubly destroyed temporary of a co_await is harmless.
    class Acquire
    {
    public:
        explicit Acquire(AsyncLock* lock)
            : m_lock(lock)
        { }
        bool await_ready() const noexcept { return m_lock->tryTake(); }
        void await_suspend(std::coroutine_handle<> handle) { m_lock->m_waiters.push_back(handle); }
        Guard await_resume() const noexcept { return Guard(m_lock); }

    private:
        AsyncLock* m_lock;
    };
    static_assert(std::is_trivially_destructible_v<Acquire>);

    AsyncLock() = default;
    AsyncLock(const AsyncLock&) = delete;
    AsyncLock& operator=(const AsyncLock&) = delete;

    [[nodiscard]] Acquire acquire() { return Acquire(this); }
    [[nodiscard]] bool isLocked() const { return m_locked; }
    [[nodiscard]] qsizetype waiterCount() const { return qsizetype(m_waiters.size()); }

private:
    bool tryTake() noexcept;
    // Hands the lock to the oldest waiter (it stays taken) or frees it.
    void release();

    bool m_locked = false;
    std::deque<std::coroutine_handle<>> m_waiters;
};

} // namespace vantle
