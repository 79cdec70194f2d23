#pragma once

#include "Persistence/DatabaseConnection.h"
#include "Platform/SerialQueue.h"

#include <QString>
#include <QThreadPool>

#include <QCoroTask>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

namespace vantle {

// The application database's connections: one writer that runs write
// transactions one at a time on its own queue, and a few readers in WAL mode
// that run read transactions beside it and never wait for a write. An
// in-memory database has one connection that serves both.
//
// A transaction is a function of the connection: it commits when the function
// returns and rolls back when it throws (the exception reaches the caller).
// Synchronous calls block the caller; the async ones resume the awaiting
// coroutine on its own thread, which must run an event loop.
class DatabasePool
{
public:
    struct Options {
        int readerCount = 4;
        int busyTimeoutMs = 5000;
    };

    // Opens (and creates) the file; throws DatabaseError.
    static std::shared_ptr<DatabasePool> openFile(const QString& path, Options options);
    static std::shared_ptr<DatabasePool> openFile(const QString& path) { return openFile(path, Options()); }
    static std::shared_ptr<DatabasePool> openInMemory();

    ~DatabasePool();
    DatabasePool(const DatabasePool&) = delete;
    DatabasePool& operator=(const DatabasePool&) = delete;

    [[nodiscard]] bool isInMemory() const { return m_readers.empty(); }
    [[nodiscard]] const QString& path() const { return m_path; }

    template<class F> auto write(F job) -> std::invoke_result_t<F&, DatabaseConnection&>;
    template<class F> auto read(F job) const -> std::invoke_result_t<F&, DatabaseConnection&>;
    template<class F> auto asyncWrite(F job) -> QCoro::Task<std::invoke_result_t<F&, DatabaseConnection&>>;
    template<class F> auto asyncRead(F job) const -> QCoro::Task<std::invoke_result_t<F&, DatabaseConnection&>>;

    // Runs `job` on the writer outside any transaction (the migrator manages
    // its own transactions and pragmas there).
    void withWriter(const std::function<void(DatabaseConnection&)>& job);

    // Copies the whole write-ahead log into the file and empties the log, on
    // the writer between two transactions (waiting for readers to leave the
    // log, within the busy timeout). For the end of a bulk write, which would
    // otherwise leave a log as large as all it wrote. A busy or failed
    // checkpoint is left to the next one; an in-memory database has no log.
    QCoro::Task<void> truncateLog();
    // The log file's size in bytes; 0 when there is none.
    [[nodiscard]] qint64 logSize() const;

    // Every connection reports each statement text to `trace` before running it.
    void setTrace(DatabaseConnection::Trace trace);

private:
    DatabasePool() = default;

    using Job = std::function<void(DatabaseConnection&)>;
    void writeTransaction(const Job& job);
    void readTransaction(const Job& job) const;
    void startRead(std::function<void()> job) const;

    // Called by SQLite on the writer after each commit, with the log's size.
    static int afterCommit(void* pool, struct sqlite3* db, const char* name, int walPages);
    void checkpoint();
    // `tries` of 5 ms each while another checkpoint holds the log.
    void truncateOnWriter(int tries);

    QString m_path;
    std::unique_ptr<DatabaseConnection> m_writer;
    mutable SerialQueue m_writerQueue { QStringLiteral("vantle.database.writer") };
    // Copies the write-ahead log back into the file on its own connection
    // and thread, so no write waits for it (SQLite would otherwise do it in
    // the commit that fills the log, holding the writer meanwhile).
    std::unique_ptr<DatabaseConnection> m_checkpointer;
    SerialQueue m_checkpointQueue { QStringLiteral("vantle.database.checkpoint") };
    std::atomic<bool> m_checkpointQueued = false;
    std::atomic<bool> m_truncateQueued = false;

    mutable std::mutex m_readerMutex;
    mutable std::condition_variable m_readerFree;
    std::vector<std::unique_ptr<DatabaseConnection>> m_readers;
    mutable std::vector<DatabaseConnection*> m_idleReaders;
    mutable QThreadPool m_readerThreads;
};

namespace detail {

// Wraps a job of the connection so its result survives the type-erased call.
template<class F>
auto runCapturing(F& job, DatabaseConnection& db,
    std::optional<std::conditional_t<std::is_void_v<std::invoke_result_t<F&, DatabaseConnection&>>, Unit,
        std::invoke_result_t<F&, DatabaseConnection&>>>& out)
{
    if constexpr (std::is_void_v<std::invoke_result_t<F&, DatabaseConnection&>>) {
        job(db);
        out.emplace();
    } else {
        out.emplace(job(db));
    }
}

template<class R> using Slot = std::optional<std::conditional_t<std::is_void_v<R>, Unit, R>>;

} // namespace detail

template<class F> auto DatabasePool::write(F job) -> std::invoke_result_t<F&, DatabaseConnection&>
{
    using R = std::invoke_result_t<F&, DatabaseConnection&>;
    detail::Slot<R> out;
    m_writerQueue.runBlocking([&] { writeTransaction([&](DatabaseConnection& db) { detail::runCapturing(job, db, out); }); });
    if constexpr (!std::is_void_v<R>)
        return std::move(*out);
}

template<class F> auto DatabasePool::read(F job) const -> std::invoke_result_t<F&, DatabaseConnection&>
{
    using R = std::invoke_result_t<F&, DatabaseConnection&>;
    detail::Slot<R> out;
    const Job erased = [&](DatabaseConnection& db) { detail::runCapturing(job, db, out); };
    if (isInMemory())
        m_writerQueue.runBlocking([&] { readTransaction(erased); });
    else
        readTransaction(erased);
    if constexpr (!std::is_void_v<R>)
        return std::move(*out);
}

template<class F> auto DatabasePool::asyncWrite(F job) -> QCoro::Task<std::invoke_result_t<F&, DatabaseConnection&>>
{
    using R = std::invoke_result_t<F&, DatabaseConnection&>;
    auto shared = std::make_shared<F>(std::move(job));
    // The pool outlives the job: the awaiting coroutine, whose caller holds
    // the pool, stays suspended until the job is done.
    auto awaitable = m_writerQueue.run([this, shared]() -> R {
        detail::Slot<R> out;
        writeTransaction([&](DatabaseConnection& db) { detail::runCapturing(*shared, db, out); });
        if constexpr (!std::is_void_v<R>)
            return std::move(*out);
    });
    if constexpr (std::is_void_v<R>)
        co_await awaitable;
    else
        co_return co_await awaitable;
}

namespace detail {

template<class R> class ThreadPoolAwaitable
{
public:
    ThreadPoolAwaitable(std::function<void(std::function<void()>)> start, std::function<R()> job)
        : m_start(std::move(start))
        , m_job(std::move(job))
        , m_state(std::make_shared<State>())
    { }
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle)
    {
        QPointer<QObject> context(SerialQueue::threadContext());
        SerialQueue::noteAwaiting();
        m_start([job = std::move(m_job), state = m_state, context, handle]() mutable {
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
            SerialQueue::resumeAwaiting(context, handle);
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
    struct State {
        Slot<R> value;
        std::exception_ptr error;
    };
    std::function<void(std::function<void()>)> m_start;
    std::function<R()> m_job;
    std::shared_ptr<State> m_state;
};

} // namespace detail

template<class F> auto DatabasePool::asyncRead(F job) const -> QCoro::Task<std::invoke_result_t<F&, DatabaseConnection&>>
{
    using R = std::invoke_result_t<F&, DatabaseConnection&>;
    auto shared = std::make_shared<F>(std::move(job));
    std::function<R()> body = [this, shared]() -> R {
        detail::Slot<R> out;
        readTransaction([&](DatabaseConnection& db) { detail::runCapturing(*shared, db, out); });
        if constexpr (!std::is_void_v<R>)
            return std::move(*out);
    };
    if (isInMemory()) {
        auto awaitable = m_writerQueue.run(std::move(body));
        if constexpr (std::is_void_v<R>)
            co_await awaitable;
        else
            co_return co_await awaitable;
    } else {
        detail::ThreadPoolAwaitable<R> awaitable([this](std::function<void()> run) { startRead(std::move(run)); }, std::move(body));
        if constexpr (std::is_void_v<R>)
            co_await awaitable;
        else
            co_return co_await awaitable;
    }
}

} // namespace vantle
