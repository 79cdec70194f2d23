#pragma once

#include <QPointer>
#include <QString>
#include <QThread>
#include <QThreadPool>

#include <chrono>
#include <coroutine>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <type_traits>

class QObject;

namespace vantle {

// The actor helper: a queue that runs one job at a time, in order, on its own
// thread. Store layers keep their library state (libical, SQLite handles) on
// one queue so it is never touched from two threads.
//
//     const int n = co_await queue.run([&] { return store.count(); });
//
// The awaiting coroutine resumes on the thread it awaited from (which must
// run an event loop); an exception thrown by the job is rethrown there.
class SerialQueue
{
public:
    explicit SerialQueue(QString label);
    ~SerialQueue(); // waits for queued jobs to finish

    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;

    [[nodiscard]] const QString& label() const { return m_label; }
    // Whether the calling code runs on this queue.
    [[nodiscard]] bool isCurrent() const;

    template<class F> [[nodiscard]] auto run(F job);

    // Runs `job` on the queue and waits for it (inline when already on the
    // queue, so a job may call back into its own queue without deadlock).
    template<class F> auto runBlocking(F job) -> std::invoke_result_t<F>;

    // Queues `job` without waiting for it.
    void dispatch(std::function<void()> job);

    // Delivers the calling thread's posted events until none of its
    // coroutines waits for a queue's job any more (those it resumes may
    // start more), or `limit` has passed; true when none waits. The end of
    // a thread's event loop leaves such waits without a turn to resume on:
    // this gives them one, while what they report to still exists.
    static bool settle(std::chrono::milliseconds limit);

    // Implementation details shared by the awaitable.
    static QObject* threadContext();
    static void resumeOn(const QPointer<QObject>& context, std::coroutine_handle<> handle);
    // A wait settle() counts: noted on the waiting thread as it suspends,
    // resumed through resumeAwaiting() (the job's awaitables, the database
    // pool's).
    static void noteAwaiting();
    static void resumeAwaiting(const QPointer<QObject>& context, std::coroutine_handle<> handle);

private:
    void start(std::function<void()> job);

    QString m_label;
    QThreadPool m_pool;
};

namespace detail {

struct Unit {
};

// The awaitable is trivially destructible on purpose: it owns nothing, so a
// temporary of it may be destroyed twice (docs/STYLE.md, "GCC 12 and
// coroutines"). The shared state is created by run() and freed by await_resume().
template<class R> class SerialQueueAwaitable
{
    using Stored = std::conditional_t<std::is_void_v<R>, Unit, R>;

    struct State {
        std::function<R()> job;
        std::optional<Stored> value;
        std::exception_ptr error;
    };

public:
    SerialQueueAwaitable(SerialQueue* queue, std::function<R()> job)
        : m_queue(queue)
        , m_state(new State { std::move(job), std::nullopt, nullptr })
    { }

    bool await_ready() const noexcept { return false; }

    void await_suspend(std::coroutine_handle<> handle)
    {
        QPointer<QObject> context(SerialQueue::threadContext());
        SerialQueue::noteAwaiting();
        State* state = m_state;
        m_queue->dispatch([state, context, handle] {
            try {
                if constexpr (std::is_void_v<R>) {
                    state->job();
                    state->value.emplace();
                } else {
                    state->value.emplace(state->job());
                }
            } catch (...) {
                state->error = std::current_exception();
            }
            state->job = nullptr; // release captures on the queue's thread
            // After this the state belongs to the resumed coroutine.
            SerialQueue::resumeAwaiting(context, handle);
        });
    }

    R await_resume()
    {
        std::unique_ptr<State> state(m_state);
        if (state->error)
            std::rethrow_exception(state->error);
        if constexpr (!std::is_void_v<R>)
            return std::move(*state->value);
    }

private:
    SerialQueue* m_queue;
    State* m_state;
};

static_assert(std::is_trivially_destructible_v<SerialQueueAwaitable<int>>);

} // namespace detail

template<class F> auto SerialQueue::run(F job)
{
    using R = std::invoke_result_t<F>;
    return detail::SerialQueueAwaitable<R>(this, std::function<R()>(std::move(job)));
}

template<class F> auto SerialQueue::runBlocking(F job) -> std::invoke_result_t<F>
{
    using R = std::invoke_result_t<F>;
    if (isCurrent())
        return job();
    auto promise = std::make_shared<std::promise<R>>();
    auto future = promise->get_future();
    dispatch([promise, job = std::move(job)]() mutable {
        try {
            if constexpr (std::is_void_v<R>) {
                job();
                promise->set_value();
            } else {
                promise->set_value(job());
            }
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    });
    return future.get();
}

} // namespace vantle
