#pragma once

#include <QObject>
#include <QPointer>
#include <QUuid>

#include <coroutine>
#include <memory>
#include <mutex>
#include <utility>

namespace vantle {

class ChangeSignal;

// One subscriber's stream of empty change notices. It buffers at most one
// undelivered notice, so several emits while nobody waits arrive as one.
//
//     auto changes = store.changes();
//     for (;;) { co_await changes.next(); reload(); }
//
// The awaiting coroutine resumes on its own thread (which must run an event
// loop); next() yields true for a notice and false once the subscription was
// dropped (that coroutine must then leave what it watched alone). A wait
// destroyed before it was resumed (its frame went) leaves the subscription
// at once, so nothing is resumed later. Destroying the subscription
// unsubscribes; ChangeFollower owns one for a model.
class ChangeSubscription
{
public:
    struct State {
        std::mutex mutex;
        bool pending = false;
        std::coroutine_handle<> waiter;
        QPointer<QObject> context;
        quint64 generation = 0;
        bool resumeScheduled = false;
        bool ended = false;
    };

    class Awaiter
    {
    public:
        explicit Awaiter(std::shared_ptr<State> state)
            : m_state(std::move(state))
        { }
        ~Awaiter();
        Awaiter(Awaiter&& other) noexcept
            : m_state(std::move(other.m_state))
            , m_handle(std::exchange(other.m_handle, {}))
        { }
        Awaiter(const Awaiter&) = delete;
        Awaiter& operator=(const Awaiter&) = delete;
        Awaiter& operator=(Awaiter&&) = delete;
        bool await_ready();
        bool await_suspend(std::coroutine_handle<> handle);
        // True for a notice, false when the subscription was dropped.
        bool await_resume();

    private:
        std::shared_ptr<State> m_state;
        std::coroutine_handle<> m_handle;
    };

    ChangeSubscription(ChangeSubscription&&) noexcept = default;
    ChangeSubscription& operator=(ChangeSubscription&&) noexcept;
    ~ChangeSubscription();

    // Completes at the next notice (at once when one is buffered).
    [[nodiscard]] Awaiter next() { return Awaiter(m_state); }
    // Whether a notice is waiting to be taken by next().
    [[nodiscard]] bool hasPendingNotice() const;

private:
    friend class ChangeSignal;
    struct Table;
    ChangeSubscription(std::shared_ptr<State> state, std::weak_ptr<Table> table, QUuid id);
    void unsubscribe();

    std::shared_ptr<State> m_state;
    std::weak_ptr<Table> m_table;
    QUuid m_id;
};

} // namespace vantle
