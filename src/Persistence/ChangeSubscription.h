#pragma once

#include <QObject>
#include <QPointer>
#include <QUuid>

#include <coroutine>
#include <memory>
#include <mutex>

namespace vantle {

class ChangeSignal;

// One subscriber's stream of empty change notices. It buffers at most one
// undelivered notice, so several emits while nobody waits arrive as one.
//
//     auto changes = store.changes();
//     for (;;) { co_await changes.next(); reload(); }
//
// The awaiting coroutine resumes on its own thread (which must run an event
// loop). Keep the subscription inside the coroutine that awaits it:
// destroying it (with that coroutine) unsubscribes.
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
    };

    class Awaiter
    {
    public:
        explicit Awaiter(std::shared_ptr<State> state)
            : m_state(std::move(state))
        { }
        bool await_ready();
        bool await_suspend(std::coroutine_handle<> handle);
        void await_resume() { }

    private:
        std::shared_ptr<State> m_state;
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
