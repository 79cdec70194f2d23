#include "Persistence/DatabasePool.h"

#include "Persistence/DatabaseError.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QThread>

#include <sqlite3.h>

namespace vantle {

std::shared_ptr<DatabasePool> DatabasePool::openFile(const QString& path, Options options)
{
    std::shared_ptr<DatabasePool> pool(new DatabasePool);
    pool->m_path = path;
    // The writer first: it switches the file to WAL, which the readers rely on.
    pool->m_writer = pool->m_writerQueue.runBlocking(
        [&] { return std::make_unique<DatabaseConnection>(path, DatabaseConnection::Role::Writer, options.busyTimeoutMs); });
    pool->m_checkpointer = pool->m_checkpointQueue.runBlocking(
        [&] { return std::make_unique<DatabaseConnection>(path, DatabaseConnection::Role::Writer, options.busyTimeoutMs); });
    // Replaces SQLite's own checkpoint after commit (which is a hook too).
    pool->m_writerQueue.runBlocking([&] { sqlite3_wal_hook(pool->m_writer->handle(), &DatabasePool::afterCommit, pool.get()); });
    const int count = std::max(1, options.readerCount);
    for (int i = 0; i < count; ++i) {
        pool->m_readers.push_back(std::make_unique<DatabaseConnection>(path, DatabaseConnection::Role::Reader, options.busyTimeoutMs));
        pool->m_idleReaders.push_back(pool->m_readers.back().get());
    }
    pool->m_readerThreads.setMaxThreadCount(count);
    pool->m_readerThreads.setObjectName(QStringLiteral("vantle.database.readers"));
    return pool;
}

std::shared_ptr<DatabasePool> DatabasePool::openInMemory()
{
    std::shared_ptr<DatabasePool> pool(new DatabasePool);
    pool->m_path = QStringLiteral(":memory:");
    pool->m_writer = pool->m_writerQueue.runBlocking(
        [] { return std::make_unique<DatabaseConnection>(QString(), DatabaseConnection::Role::Memory, 0); });
    return pool;
}

DatabasePool::~DatabasePool()
{
    m_readerThreads.waitForDone();
    // Close the writer on its own queue, after every queued job; then the
    // checkpointer, after any checkpoint the last commits asked for.
    m_writerQueue.runBlocking([this] { m_writer.reset(); });
    m_checkpointQueue.runBlocking([this] { m_checkpointer.reset(); });
}

// SQLite's default threshold: about 4 MB of log between two checkpoints.
constexpr int kCheckpointPages = 1000;
// The log's cap, about 32 MB. A passive checkpoint never catches up with a
// writer that commits without pause (a first index pass): the log can only
// start over once all of it is copied, so it would grow by all that is
// written. Past the cap, the writer stops between two transactions and
// copies and empties the log itself.
constexpr int kLogCapPages = 8000;
// Tries of 5 ms at emptying the log: between two transactions of a pass,
// a tenth of a second (the next commit over the cap asks again); at the end
// of a bulk pass, up to five seconds.
constexpr int kCapTries = 20;
constexpr int kSettleTries = 1000;

int DatabasePool::afterCommit(void* pool, sqlite3*, const char*, int walPages)
{
    auto* self = static_cast<DatabasePool*>(pool);
    if (walPages >= kLogCapPages) {
        // Queued behind the transaction that is committing now.
        if (!self->m_truncateQueued.exchange(true))
            self->m_writerQueue.dispatch([self] { self->truncateOnWriter(kCapTries); });
    } else if (walPages >= kCheckpointPages && !self->m_checkpointQueued.exchange(true)) {
        self->m_checkpointQueue.dispatch([self] { self->checkpoint(); });
    }
    return SQLITE_OK;
}

void DatabasePool::truncateOnWriter(int tries)
{
    m_truncateQueued = false;
    if (!m_writer || isInMemory() || m_writer->isInTransaction())
        return;
    // Busy at once (no busy handler) while the checkpointer runs a passive
    // checkpoint, which ends soon: short tries. A passive checkpoint of a
    // full log on a busy machine can take a good part of a second.
    for (int attempt = 0; attempt < tries; ++attempt) {
        const int rc = sqlite3_wal_checkpoint_v2(m_writer->handle(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        if (rc != SQLITE_BUSY)
            return;
        QThread::msleep(5);
    }
}

QCoro::Task<void> DatabasePool::truncateLog()
{
    if (isInMemory())
        co_return;
    // Asked for after a bulk pass, off the user's way: worth waiting for.
    auto truncating = m_writerQueue.run([this] { truncateOnWriter(kSettleTries); });
    co_await truncating;
}

qint64 DatabasePool::logSize() const
{
    if (isInMemory())
        return 0;
    const QFileInfo log(m_path + QStringLiteral("-wal"));
    return log.exists() ? log.size() : 0;
}

void DatabasePool::checkpoint()
{
    m_checkpointQueued = false;
    if (!m_checkpointer)
        return;
    // Passive: copies what no reader still needs and never blocks the
    // writer; the writer starts the log over once it is all copied. Busy
    // (another checkpoint) or failed, the next commit asks again.
    sqlite3_wal_checkpoint_v2(m_checkpointer->handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

namespace {

// Runs `job` between `begin` and COMMIT, rolling back when anything throws.
template<class Job> void inTransaction(DatabaseConnection& db, const QString& begin, const Job& job)
{
    db.execute(begin);
    try {
        job(db);
        db.execute(QStringLiteral("COMMIT"));
    } catch (...) {
        if (db.isInTransaction())
            sqlite3_exec(db.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace

void DatabasePool::writeTransaction(const Job& job)
{
    DatabaseConnection& db = *m_writer;
    if (db.isInTransaction())
        throw DatabaseError(SQLITE_MISUSE, QStringLiteral("A write transaction cannot start inside another transaction"));
    inTransaction(db, QStringLiteral("BEGIN IMMEDIATE"), job);
}

void DatabasePool::readTransaction(const Job& job) const
{
    if (isInMemory()) {
        // The one connection may already be inside the caller's write.
        DatabaseConnection& db = *m_writer;
        if (db.isInTransaction())
            job(db);
        else
            inTransaction(db, QStringLiteral("BEGIN"), job);
        return;
    }

    DatabaseConnection* db = nullptr;
    {
        std::unique_lock lock(m_readerMutex);
        m_readerFree.wait(lock, [this] { return !m_idleReaders.empty(); });
        db = m_idleReaders.back();
        m_idleReaders.pop_back();
    }
    auto giveBack = qScopeGuard([this, db] {
        {
            std::lock_guard lock(m_readerMutex);
            m_idleReaders.push_back(db);
        }
        m_readerFree.notify_one();
    });
    // A deferred transaction: its snapshot is taken at the first read and
    // stays fixed, so the job sees one committed state throughout.
    inTransaction(*db, QStringLiteral("BEGIN"), job);
}

void DatabasePool::startRead(std::function<void()> job) const
{
    m_readerThreads.start(std::move(job));
}

void DatabasePool::withWriter(const std::function<void(DatabaseConnection&)>& job)
{
    m_writerQueue.runBlocking([&] { job(*m_writer); });
}

void DatabasePool::setTrace(DatabaseConnection::Trace trace)
{
    m_writerQueue.runBlocking([&] { m_writer->setTrace(trace); });
    std::unique_lock lock(m_readerMutex);
    m_readerFree.wait(lock, [this] { return m_idleReaders.size() == m_readers.size(); });
    for (auto& reader : m_readers)
        reader->setTrace(trace);
}

} // namespace vantle
