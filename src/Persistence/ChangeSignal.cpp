/*
 * Carries change notices from an emitter to waiting coroutines through a State block that the
 * subscription, the subscriber table and queued wake-ups share. A waiting coroutine parks its
 * handle in State, and emitChange posts a wake-up to the waiter's context that takes the handle
 * out and resumes it. With nobody parked, the notice becomes the pending flag, which the next wait
 * consumes. A table lock and a State lock are taken one after the other, never nested, and none is
 * held while a coroutine resumes.
 */
#include "Persistence/ChangeSignal.h"

#include "Platform/SerialQueue.h"

#include <QMetaObject>

#include <vector>

namespace vantle {

ChangeSignal::ChangeSignal()
    : m_table(std::make_shared<ChangeSubscription::Table>())
{ }

ChangeSubscription ChangeSignal::subscribe()
{
    auto state = std::make_shared<ChangeSubscription::State>();
    const QUuid id = QUuid::createUuid();
    {
        std::lock_guard lock(m_table->mutex);
        m_table->subscribers.insert(id, state);
    }
    return ChangeSubscription(state, m_table, id);
}

int ChangeSignal::subscriberCount() const
{
    std::lock_guard lock(m_table->mutex);
    return int(m_table->subscribers.size());
}

void ChangeSignal::emitChange()
{
    // The copied shared pointers keep each State alive even if its subscription is destroyed on
    // another thread during the loop.
    std::vector<std::shared_ptr<ChangeSubscription::State>> targets;
    {
        std::lock_guard lock(m_table->mutex);
        targets.reserve(size_t(m_table->subscribers.size()));
        for (const auto& state : std::as_const(m_table->subscribers))
            targets.push_back(state);
    }
    for (const auto& state : targets) {
        std::unique_lock lock(state->mutex);
        // A notice that arrives while a wake-up is queued is kept in pending instead of being
        // posted again. Three quick emits against one parked waiter thus give two notices: the
        // first resumes it, and the other two merge into the flag its next wait takes at once.
        if (!state->waiter || state->resumeScheduled) {
            state->pending = true;
            continue;
        }
        state->resumeScheduled = true;
        const quint64 generation = state->generation;
        QPointer<QObject> context = state->context;
        lock.unlock();
        if (!context)
            continue;
        // Resumed on the waiter's thread; a subscription destroyed meanwhile
        // bumps the generation, so a stale wake-up touches nothing.
        QMetaObject::invokeMethod(
            context.data(),
            [state, generation] {
                std::unique_lock inner(state->mutex);
                if (state->generation != generation || !state->waiter)
                    return;
                // The handle is taken and the generation bumped before unlocking, because the
                // resumed coroutine may call next() straight away and lock this same mutex.
                std::coroutine_handle<> handle = std::exchange(state->waiter, nullptr);
                state->resumeScheduled = false;
                ++state->generation;
                inner.unlock();
                handle.resume();
            },
            Qt::QueuedConnection);
    }
}

ChangeSubscription::ChangeSubscription(std::shared_ptr<State> state, std::weak_ptr<Table> table, QUuid id)
    : m_state(std::move(state))
    , m_table(std::move(table))
    , m_id(id)
{ }

ChangeSubscription& ChangeSubscription::operator=(ChangeSubscription&& other) noexcept
{
    if (this != &other) {
        // The old subscription has to end before its State is replaced, or its waiter would not be
        // told and its table entry would stay.
        unsubscribe();
        m_state = std::move(other.m_state);
        m_table = std::move(other.m_table);
        m_id = other.m_id;
    }
    return *this;
}

ChangeSubscription::~ChangeSubscription()
{
    unsubscribe();
}

void ChangeSubscription::unsubscribe()
{
    if (!m_state)
        return;
    QPointer<QObject> context;
    quint64 generation = 0;
    bool wake = false;
    {
        std::lock_guard lock(m_state->mutex);
        m_state->ended = true;
        // If a change wake-up is already queued, no second one is needed: await_resume will find
        // ended set and yield false.
        wake = m_state->waiter && !m_state->resumeScheduled;
        m_state->resumeScheduled = m_state->resumeScheduled || wake;
        context = m_state->context;
        generation = m_state->generation;
    }
    // A coroutine still waiting on a subscription its owner dropped (a model
    // keeps the subscription and goes away) resumes once on its own thread,
    // after the owner is gone, to see that and end instead of staying
    // suspended for good. A wait destroyed meanwhile bumped the generation.
    if (wake && context)
        QMetaObject::invokeMethod(
            context.data(),
            [state = m_state, generation] {
                std::unique_lock inner(state->mutex);
                if (state->generation != generation || !state->waiter)
                    return;
                std::coroutine_handle<> handle = std::exchange(state->waiter, nullptr);
                state->resumeScheduled = false;
                ++state->generation;
                inner.unlock();
                handle.resume();
            },
            Qt::QueuedConnection);
    // The subscription may outlive the signal; the table is then gone and there is no entry to
    // remove.
    if (auto table = m_table.lock()) {
        std::lock_guard lock(table->mutex);
        table->subscribers.remove(m_id);
    }
    m_state.reset();
}

bool ChangeSubscription::hasPendingNotice() const
{
    if (!m_state)
        return false;
    std::lock_guard lock(m_state->mutex);
    return m_state->pending;
}

ChangeSubscription::Awaiter::~Awaiter()
{
    if (!m_handle)
        return;
    // Still registered: the frame is going without having been resumed.
    std::lock_guard lock(m_state->mutex);
    // Bumping the generation makes an already queued wake-up return before it could resume the
    // destroyed frame.
    if (m_state->waiter == m_handle) {
        m_state->waiter = nullptr;
        m_state->resumeScheduled = false;
        ++m_state->generation;
    }
}

bool ChangeSubscription::Awaiter::await_ready()
{
    std::lock_guard lock(m_state->mutex);
    return m_state->ended || std::exchange(m_state->pending, false);
}

bool ChangeSubscription::Awaiter::await_resume()
{
    m_handle = {};
    std::lock_guard lock(m_state->mutex);
    // Read at resumption, not when the wake-up was posted, so a notice followed by a drop still
    // yields false.
    return !m_state->ended;
}

bool ChangeSubscription::Awaiter::await_suspend(std::coroutine_handle<> handle)
{
    std::lock_guard lock(m_state->mutex);
    if (m_state->ended || std::exchange(m_state->pending, false))
        return false; // a notice arrived between await_ready and here
    // Parking happens under the same lock as the check above, so no emit can slip in between and
    // be lost.
    m_state->waiter = handle;
    m_handle = handle;
    m_state->context = SerialQueue::threadContext();
    m_state->resumeScheduled = false;
    return true;
}

} // namespace vantle
