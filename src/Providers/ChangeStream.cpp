/*
 * Carries a signal from an emitter to the coroutine awaiting next(). deliver() raises `pending`;
 * await_suspend() either settles the result at once from `pending` or `ended`, or parks the handle
 * as `waiter`. wakeLocked() moves a parked handle to `woken` and posts its resumption, after which
 * await_resume() takes the signal. The subscription's mutex guards these fields, since emitter and
 * consumer may be on different threads.
 */
#include "Providers/ChangeStream.h"

#include "Platform/SerialQueue.h"
#include "Providers/ChangeSubscription_p.h"

#include <QMetaObject>

#include <cassert>
#include <utility>

namespace vantle {

namespace detail {

void ChangeSubscription::deliver()
{
    std::unique_lock lock(mutex);
    if (ended)
        return;
    ++pending;
    wakeLocked(lock);
}

void ChangeSubscription::end(bool dropPending)
{
    std::unique_lock lock(mutex);
    if (dropPending)
        pending = 0;
    // Tested after the drop, so a stream released after its broadcaster ended it still loses its
    // pending signals.
    if (ended)
        return;
    ended = true;
    wakeLocked(lock);
}

void ChangeSubscription::wakeLocked(std::unique_lock<std::mutex>& lock)
{
    if (!waiter)
        return;
    const std::coroutine_handle<> handle = waiter;
    waiter = {};
    woken = handle;
    const QPointer<QObject> context = waiterContext;
    lock.unlock();
    if (!context)
        return; // the awaiting thread has gone; nobody is left to resume
    // Always posted, never resumed inline: the emitter may hold its own locks,
    // and the consumer must continue on its own thread.
    QMetaObject::invokeMethod(
        context.data(),
        [subscription = shared_from_this(), handle]() {
            {
                std::lock_guard guard(subscription->mutex);
                if (subscription->woken != handle)
                    return; // the awaiting coroutine was destroyed meanwhile
                subscription->woken = {};
            }
            // Resumed with the mutex free: await_resume() locks it again, and it is not recursive.
            handle.resume();
        },
        Qt::QueuedConnection);
}

void ChangeHub::remove(quint64 key)
{
    std::lock_guard guard(mutex);
    subscriptions.erase(key);
}

} // namespace detail

ChangeStream::NextAwaiter::NextAwaiter(std::shared_ptr<detail::ChangeSubscription> subscription)
    : m_subscription(std::move(subscription))
{ }

ChangeStream::NextAwaiter::NextAwaiter(NextAwaiter&& other) noexcept
    : m_subscription(std::move(other.m_subscription))
    , m_handle(std::exchange(other.m_handle, {}))
    , m_result(other.m_result)
    , m_decided(other.m_decided)
{ }

ChangeStream::NextAwaiter::~NextAwaiter()
{
    // Without a handle this wait never suspended, so the subscription holds nothing of it to
    // clear.
    if (!m_subscription || !m_handle)
        return;
    std::lock_guard guard(m_subscription->mutex);
    if (m_subscription->waiter == m_handle)
        m_subscription->waiter = {};
    if (m_subscription->woken == m_handle)
        m_subscription->woken = {};
}

bool ChangeStream::NextAwaiter::await_suspend(std::coroutine_handle<> handle)
{
    if (!m_subscription) {
        m_decided = true;
        m_result = false;
        return false;
    }
    std::lock_guard guard(m_subscription->mutex);
    // Checked before `ended`, so signals left behind by the broadcaster are still handed out: with
    // `pending` 2 and `ended` set, successive waits give true, true, false.
    if (m_subscription->pending > 0) {
        --m_subscription->pending;
        m_decided = true;
        m_result = true;
        return false;
    }
    if (m_subscription->ended) {
        m_decided = true;
        m_result = false;
        return false;
    }
    assert(!m_subscription->waiter && "a change stream is read by one consumer at a time");
    m_handle = handle;
    m_subscription->waiter = handle;
    m_subscription->waiterContext = SerialQueue::threadContext();
    return true;
}

bool ChangeStream::NextAwaiter::await_resume()
{
    if (m_decided)
        return m_result;
    std::lock_guard guard(m_subscription->mutex);
    // The count decides, not what caused the wake-up: if the stream is released after a signal
    // posted the resumption, end(true) has zeroed `pending` and the wait yields false.
    if (m_subscription->pending > 0) {
        --m_subscription->pending;
        return true;
    }
    return false;
}

ChangeStream::ChangeStream(std::shared_ptr<detail::ChangeSubscription> subscription)
    : m_subscription(std::move(subscription))
{ }

ChangeStream::~ChangeStream()
{
    release();
}

ChangeStream::ChangeStream(ChangeStream&& other) noexcept
    : m_subscription(std::move(other.m_subscription))
{ }

ChangeStream& ChangeStream::operator=(ChangeStream&& other) noexcept
{
    // Self-assignment would otherwise release the subscription it is meant to keep.
    if (this != &other) {
        release();
        m_subscription = std::move(other.m_subscription);
    }
    return *this;
}

void ChangeStream::release()
{
    if (!m_subscription)
        return;
    // The hub may already be gone with its broadcaster. An emission that copied its targets before
    // this removal can still call deliver(), which adds nothing once `ended` is set.
    if (const auto hub = m_subscription->hub.lock())
        hub->remove(m_subscription->key);
    m_subscription->end(true); // wakes a consumer still waiting, with "ended"
    m_subscription.reset();
}

ChangeStream::NextAwaiter ChangeStream::next()
{
    return NextAwaiter(m_subscription);
}

int ChangeStream::pendingCount() const
{
    if (!m_subscription)
        return 0;
    std::lock_guard guard(m_subscription->mutex);
    return m_subscription->pending;
}

} // namespace vantle
