#pragma once

#include <QPointer>
#include <QString>
#include <QThread>
#include <QThreadPool>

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

    template<class F>
    [[nodiscard]] auto run(F job);

    // Runs `job` on the queue and waits for it (inline when already on the
    // queue, so a job may call back into its own queue without deadlock).
    template<class F>
    auto runBlocking(F job) -> std::invoke_result_t<F>;

    // Queues `job` without waiting for it.
    void dispatch(std::function<void()> job);

    // Implementation details shared by the awaitable.
    static QObject* threadContext();
    static void resumeOn(const QPointer<QObject>& context, std::coroutine_handle<> handle);

private:
    void start(std::function<void()> job);

    QString m_label;
    QThreadPool m_pool;
};

namespace detail {

struct Unit {};

template<class R>
class SerialQueueAwaitable
{
    using Stored = std::conditional_t<std::is_void_v<R>, Unit, R>;

    struct State {
        std::optional<Stored> value;
        std::exception_ptr error;
    };

public:
    SerialQueueAwaitable(SerialQueue* queue, std::function<R()> job)
        : m_queue(queue), m_job(std::move(job)), m_state(std::make_shared<State>())
    {
    }

    bool await_ready() const noexcept { return false; }

    void await_suspend(std::coroutine_handle<> handle)
    {
        QPointer<QObject> context(SerialQueue::threadContext());
        m_queue->dispatch([job = std::move(m_job), state = m_state, context, handle]() mutable {
            try {
                if constexpr (std::is_void_v<R>) {
                    job();
                    state->value.emplace();
                } else {
                    state->value.emplace(job());
                }
            } catch (...) {
                state->error = std::current_exception();
            }
            SerialQueue::resumeOn(context, handle);
        });
    }

    R await_resume()
    {
        if (m_state->error)
            std::rethrow_exception(m_state->error);
        if constexpr (!std::is_void_v<R>)
            return std::move(*m_state->value);
    }

private:
    SerialQueue* m_queue;
    std::function<R()> m_job;
    std::shared_ptr<State> m_state;
};

} // namespace detail

template<class F>
auto SerialQueue::run(F job)
{
    using R = std::invoke_result_t<F>;
    return detail::SerialQueueAwaitable<R>(this, std::function<R()>(std::move(job)));
}

template<class F>
auto SerialQueue::runBlocking(F job) -> std::invoke_result_t<F>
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
