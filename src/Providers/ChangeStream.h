#pragma once

#include <coroutine>
#include <memory>

namespace vantle {

namespace detail {
struct ChangeSubscription;
} // namespace detail

// One consumer's view of a provider's changes: a sequence of empty signals,
// one per change, handed out by ChangeBroadcaster::subscribe().
//
//     auto stream = provider.changes();
//     for (;;) {
//         const bool changed = co_await stream.next();
//         if (!changed)
//             break;
//         reload();
//     }
//
// (The result is bound to a variable before it is tested: no co_await in a
// condition, docs/STYLE.md, "GCC 12 and coroutines".)
//
// Signals that arrive while nobody waits are counted, never merged: three
// emissions give three wake-ups. A stream sees only emissions made after it
// was created. The awaiting coroutine resumes on the thread it awaited from
// (which must run an event loop), whatever thread emitted.
//
// Destroying the stream unsubscribes it. The stream ends (next() yields
// false) once its broadcaster is gone and every pending signal was taken, or
// when the stream is destroyed while a coroutine waits on it: that coroutine
// is resumed with false and must return without touching what it watched,
// which may be gone. A stream is read by one consumer at a time.
class ChangeStream
{
public:
    class NextAwaiter
    {
    public:
        explicit NextAwaiter(std::shared_ptr<detail::ChangeSubscription> subscription);
        ~NextAwaiter();
        // Moved only before it is awaited (the coroutine machinery may move it).
        NextAwaiter(NextAwaiter&& other) noexcept;
        NextAwaiter(const NextAwaiter&) = delete;
        NextAwaiter& operator=(const NextAwaiter&) = delete;
        NextAwaiter& operator=(NextAwaiter&&) = delete;

        bool await_ready() const noexcept { return false; }
        bool await_suspend(std::coroutine_handle<> handle);
        [[nodiscard]] bool await_resume();

    private:
        std::shared_ptr<detail::ChangeSubscription> m_subscription;
        std::coroutine_handle<> m_handle;
        bool m_result = false;
        bool m_decided = false;
    };

    // An ended stream: next() yields false at once.
    ChangeStream() = default;
    ~ChangeStream();
    ChangeStream(ChangeStream&& other) noexcept;
    ChangeStream& operator=(ChangeStream&& other) noexcept;
    ChangeStream(const ChangeStream&) = delete;
    ChangeStream& operator=(const ChangeStream&) = delete;

    // Waits for the next signal; true for a change, false when the stream ended.
    [[nodiscard]] NextAwaiter next();

    // Signals received and not yet taken by next().
    [[nodiscard]] int pendingCount() const;

private:
    friend class ChangeBroadcaster;
    explicit ChangeStream(std::shared_ptr<detail::ChangeSubscription> subscription);
    void release();

    std::shared_ptr<detail::ChangeSubscription> m_subscription;
};

} // namespace vantle
