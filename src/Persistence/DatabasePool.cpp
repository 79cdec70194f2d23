#include "Persistence/DatabasePool.h"

#include "Persistence/DatabaseError.h"

#include <QScopeGuard>

#include <sqlite3.h>

namespace vantle {

std::shared_ptr<DatabasePool> DatabasePool::openFile(const QString& path, Options options)
{
    std::shared_ptr<DatabasePool> pool(new DatabasePool);
    pool->m_path = path;
    // The writer first: it switches the file to WAL, which the readers rely on.
    pool->m_writer = pool->m_writerQueue.runBlocking(
        [&] { return std::make_unique<DatabaseConnection>(path, DatabaseConnection::Role::Writer, options.busyTimeoutMs); });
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
    // Close the writer on its own queue, after every queued job.
    m_writerQueue.runBlocking([this] { m_writer.reset(); });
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
