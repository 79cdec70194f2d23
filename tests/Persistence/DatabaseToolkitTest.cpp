/*
 * Exercises the SQLite layer from the outside: transactions and reads through a pool, schema
 * migrations, change notices and the text form of dates. The pool and migrator tests mostly work
 * on database files in a temporary directory of their own, so real locking and a real write-ahead
 * log are involved. Tests that need overlap force it with promises or a second thread instead of
 * relying on timing. The date tests compare the hand-written conversions with Qt's own pattern
 * formatter and parser, which serve as the reference.
 */
#include "Persistence/ChangeSignal.h"
#include "Persistence/DatabaseDate.h"
#include "Persistence/DatabaseError.h"
#include "Persistence/DatabaseMigrator.h"
#include "Persistence/DatabasePool.h"
#include "Persistence/PersistenceTestSupport.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <future>

using namespace vantle;
using vantle::test::awaitTask;
using vantle::test::countRows;

namespace {

// The file lives in the caller's directory, so the QTemporaryDir has to be declared before the
// pool and thus outlive it. The NOT NULL on v is used later to make an insert fail on purpose.
std::shared_ptr<DatabasePool> openScratch(const QTemporaryDir& dir)
{
    auto pool = DatabasePool::openFile(dir.filePath(QStringLiteral("scratch.sqlite")));
    pool->write([](DatabaseConnection& db) { db.execute(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT NOT NULL)")); });
    return pool;
}

} // namespace

TEST(DatabaseToolkit, WriteCommitsOnReturnAndRollsBackOnThrow)
{
    QTemporaryDir dir;
    auto pool = openScratch(dir);
    pool->write([](DatabaseConnection& db) { db.execute(QStringLiteral("INSERT INTO t (v) VALUES (?)"), { QStringLiteral("kept") }); });
    EXPECT_THROW(pool->write([](DatabaseConnection& db) {
        db.execute(QStringLiteral("INSERT INTO t (v) VALUES (?)"), { QStringLiteral("lost") });
        throw std::runtime_error("stop");
    }),
        std::runtime_error);
    // The first insert succeeds and only the second breaks the constraint, so the count of 1 below
    // also shows that work done earlier in a failed transaction is undone.
    EXPECT_THROW(awaitTask(pool->asyncWrite([](DatabaseConnection& db) {
        db.execute(QStringLiteral("INSERT INTO t (v) VALUES (?)"), { QStringLiteral("lost too") });
        db.execute(QStringLiteral("INSERT INTO t (v) VALUES (?)"), { SqlValue() }); // NOT NULL
    })),
        DatabaseError);
    EXPECT_EQ(countRows(*pool, QStringLiteral("t")), 1);

    const qint64 id = awaitTask(pool->asyncWrite([](DatabaseConnection& db) {
        db.execute(QStringLiteral("INSERT INTO t (v) VALUES (?)"), { QStringLiteral("async") });
        return db.lastInsertRowId();
    }));
    // SQLite gives a plain INTEGER PRIMARY KEY the highest existing id plus one. Only "kept" (id
    // 1) was committed, so the rolled-back inserts leave no gap and the next id is 2.
    EXPECT_EQ(id, 2);
    const QString value = awaitTask(pool->asyncRead([id](DatabaseConnection& db) {
        return db.queryOne(QStringLiteral("SELECT v FROM t WHERE id = ?"), { id })->text(QStringLiteral("v"));
    }));
    EXPECT_EQ(value, QStringLiteral("async"));
}

// A writer that commits without pause while readers come and go (a first
// index pass) keeps the log under its cap, about 32 MB, however much it
// writes; the end of a bulk write empties the log.
TEST(DatabaseToolkit, TheLogStaysUnderItsCapThroughABulkWriteAndIsEmptiedAfterIt)
{
    QTemporaryDir dir;
    auto pool = openScratch(dir);
    std::atomic<bool> writing = true;
    // Readers that overlap the commits matter here: a read snapshot in progress can keep SQLite
    // from starting the log over, which is how a log grows under steady writing.
    auto reading = std::async(std::launch::async, [&] {
        while (writing)
            pool->read([](DatabaseConnection& db) { return db.queryOne(QStringLiteral("SELECT count(*) FROM t")); });
    });
    const QString text(1000, QLatin1Char('x'));
    qint64 largest = 0;
    // 60 transactions of about 2 MB make about 120 MB, three times the limit checked below, so a
    // log that is never started over cannot pass.
    constexpr int kTransactions = 60; // about 2 MB of pages each
    for (int i = 0; i < kTransactions; ++i) {
        pool->write([&](DatabaseConnection& db) {
            // Rewrites the same rows, so the file stays small and only the log could grow.
            db.execute(QStringLiteral("DELETE FROM t"));
            for (int row = 0; row < 1000; ++row)
                db.execute(QStringLiteral("INSERT INTO t (v) VALUES (?)"), { text + QString::number(i) });
        });
        // Sampled after each commit, since the size at the end may be far below the peak.
        largest = std::max(largest, pool->logSize());
    }
    // The flag has to be cleared before get(), because the reader's loop ends on nothing else.
    // get() also rethrows an exception from a read.
    writing = false;
    reading.get();
    // Without this lower bound, a logSize() that reported zero all the time would satisfy the cap.
    EXPECT_GT(largest, 0);
    EXPECT_LT(largest, 40 * 1024 * 1024);
    awaitTask(pool->truncateLog());
    EXPECT_EQ(pool->logSize(), 0);
    // Emptying the log must move its pages into the database, not drop them: the 1000 rows of the
    // last transaction are still there.
    EXPECT_EQ(countRows(*pool, QStringLiteral("t")), 1000);
}

TEST(DatabaseToolkit, ReadsRunBesideAWriteAndSeeTheLastCommit)
{
    QTemporaryDir dir;
    auto pool = openScratch(dir);
    // Two promises fix the order: "inserted" tells the test that the row exists in the open
    // transaction, "release" lets the transaction commit.
    std::promise<void> inserted;
    std::promise<void> release;
    // A shared future can be copied, so the lambda that captures it stays copyable too.
    auto releaseFuture = release.get_future().share();
    auto write = pool->asyncWrite([&inserted, releaseFuture](DatabaseConnection& db) {
        db.execute(QStringLiteral("INSERT INTO t (v) VALUES ('uncommitted')"));
        inserted.set_value();
        releaseFuture.wait();
    });
    // Tasks start eagerly: the write now holds its transaction until released.
    inserted.get_future().wait();

    // Neither a synchronous nor an asynchronous read waits for the open write.
    EXPECT_EQ(countRows(*pool, QStringLiteral("t")), 0);
    const qint64 seen = awaitTask(pool->asyncRead(
        [](DatabaseConnection& db) { return db.queryOne(QStringLiteral("SELECT COUNT(*) AS n FROM t"))->integer(QStringLiteral("n")); }));
    EXPECT_EQ(seen, 0);

    // Must come before the write is awaited; the writer blocks on this promise and would otherwise
    // never finish.
    release.set_value();
    awaitTask(std::move(write));
    EXPECT_EQ(countRows(*pool, QStringLiteral("t")), 1);
}

TEST(DatabaseToolkit, ConnectionsEnforceForeignKeysAndRefuseNestedWrites)
{
    QTemporaryDir dir;
    auto pool = openScratch(dir);
    // SQLite keeps this setting per connection, so one check is not enough: it is read through a
    // reading connection, the writing one and an in-memory pool.
    const auto foreignKeys = [](DatabaseConnection& db) { return db.queryOne(QStringLiteral("PRAGMA foreign_keys"))->at(0); };
    EXPECT_EQ(pool->read(foreignKeys), SqlValue(1));
    EXPECT_EQ(pool->write(foreignKeys), SqlValue(1));
    EXPECT_EQ(DatabasePool::openInMemory()->read(foreignKeys), SqlValue(1));
    EXPECT_THROW(pool->read([](DatabaseConnection& db) { db.execute(QStringLiteral("INSERT INTO t (v) VALUES ('x')")); }), DatabaseError);
    // The inner call runs while the outer one still holds the write, so waiting its turn would
    // never end. It has to throw, and the error travels out through the outer closure.
    EXPECT_THROW(pool->write([&](DatabaseConnection&) { pool->write([](DatabaseConnection&) {}); }), DatabaseError);
}

TEST(DatabaseMigrator, AppliesEachMigrationOnceAndKeepsCommittedOnesAfterAFailure)
{
    QTemporaryDir dir;
    auto pool = DatabasePool::openFile(dir.filePath(QStringLiteral("m.sqlite")));
    // Captured by reference, so the same registered migration fails on the first run and succeeds
    // once the flag is cleared.
    bool failThird = true;
    DatabaseMigrator migrator;
    migrator.registerMigration(QStringLiteral("a"), [](DatabaseConnection& db) { db.execute(QStringLiteral("CREATE TABLE a (x)")); });
    migrator.registerMigration(QStringLiteral("b"), [](DatabaseConnection& db) { db.execute(QStringLiteral("CREATE TABLE b (x)")); });
    // Creates its table before it throws; the absence of c afterwards therefore proves a rollback
    // and not just an early exit.
    migrator.registerMigration(QStringLiteral("c"), [&](DatabaseConnection& db) {
        db.execute(QStringLiteral("CREATE TABLE c (x)"));
        if (failThird)
            throw DatabaseError(1, QStringLiteral("broken"));
    });
    EXPECT_THROW(migrator.migrate(*pool), DatabaseError);
    EXPECT_EQ(DatabaseMigrator::appliedIdentifiers(*pool), (QStringList { QStringLiteral("a"), QStringLiteral("b") }));
    // countRows appends its argument to the SELECT as it stands, which is why a WHERE clause can
    // ride along with the table name.
    EXPECT_EQ(countRows(*pool, QStringLiteral("sqlite_master WHERE name = 'c'")), 0);

    failThird = false;
    // The result lists what this call applied, not everything applied so far: a and b are skipped,
    // and the next run returns an empty list.
    EXPECT_EQ(migrator.migrate(*pool), QStringList { QStringLiteral("c") });
    EXPECT_TRUE(migrator.migrate(*pool).isEmpty());
    EXPECT_THROW(migrator.registerMigration(QStringLiteral("a"), {}), DatabaseError);
}

TEST(ChangeSignal, CoalescesNoticesAndForgetsEndedSubscribers)
{
    ChangeSignal signal;
    signal.emitChange(); // nobody listens: lost, not buffered for later subscribers
    auto subscription = signal.subscribe();
    EXPECT_FALSE(subscription.hasPendingNotice());
    signal.emitChange();
    signal.emitChange();
    signal.emitChange();

    int received = 0;
    bool stop = false;
    // Everything the coroutine needs comes in as a parameter. The subscription is moved into its
    // frame and lives as long as the frame, while count and stop refer to locals of the test,
    // which must outlive it.
    auto listener = [](ChangeSubscription changes, int& count, bool& stop) -> QCoro::Task<void> {
        while (!stop) {
            co_await changes.next();
            ++count;
        }
    };
    // Held in an optional so that the test can choose the moment at which the coroutine's frame is
    // destroyed.
    std::optional<QCoro::Task<void>> task(listener(std::move(subscription), received, stop));
    ASSERT_TRUE(vantle::test::spinUntil([&] { return received == 1; }));
    // Gives a surplus notice time to arrive before the count is checked again.
    vantle::test::spinFor(20);
    EXPECT_EQ(received, 1); // three emits while not reading: one notice

    signal.emitChange(); // wakes the waiting listener on this thread
    ASSERT_TRUE(vantle::test::spinUntil([&] { return received == 2; }));
    EXPECT_EQ(signal.subscriberCount(), 1);

    // The loop looks at the flag only after next() resumes, so it takes one more emit to end it.
    // That emit is counted as well, hence the 3 below: one merged notice, one single, one to stop.
    stop = true;
    signal.emitChange(); // the listener ends, and its subscription with it
    ASSERT_TRUE(vantle::test::spinUntil([&] { return task->isReady(); }));
    task.reset(); // the finished coroutine's frame, and the subscription in it, go
    EXPECT_EQ(signal.subscriberCount(), 0);
    signal.emitChange();
    EXPECT_EQ(received, 3);

    {
        auto dropped = signal.subscribe();
        EXPECT_EQ(signal.subscriberCount(), 1);
    }
    EXPECT_EQ(signal.subscriberCount(), 0);
}

// The date text of every DATETIME column is what the pattern "yyyy-MM-dd
// HH:mm:ss.zzz" gives in UTC: rows written before it was produced by hand
// compare equal to new ones, and so do the content hashes of the index.
TEST(DatabaseDate, TextIsThePatternInUtc)
{
    const QTimeZone berlin("Europe/Berlin");
    // The odd cases are the point. -86'400'000 ms is exactly one day before the epoch, 1969-12-31
    // 00:00:00.000. The offset 5 * 3600 + 1800 is +05:30, so 00:30 on 1 January 2024 becomes 19:00
    // on 31 December 2023. Years outside four digits and the null date must give whatever Qt
    // gives.
    const QList<QDateTime> dates {
        QDateTime(QDate(2026, 6, 15), QTime(12, 0), QTimeZone::utc()),
        QDateTime(QDate(1970, 1, 1), QTime(0, 0), QTimeZone::utc()),
        QDateTime::fromMSecsSinceEpoch(-1, QTimeZone::utc()), // 1969-12-31 23:59:59.999
        QDateTime::fromMSecsSinceEpoch(-86'400'000, QTimeZone::utc()),
        QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59, 999), QTimeZone::utc()),
        QDateTime(QDate(2024, 3, 31), QTime(2, 30), berlin), // in the hour the spring change skips
        QDateTime(QDate(2024, 10, 27), QTime(2, 30), berlin),
        QDateTime(QDate(2024, 1, 1), QTime(0, 30), QTimeZone(5 * 3600 + 1800)), // the day before in UTC
        QDateTime(QDate(1, 1, 1), QTime(0, 0, 1), QTimeZone::utc()),
        QDateTime(QDate(999, 12, 31), QTime(10, 0), QTimeZone::utc()),
        QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999), QTimeZone::utc()),
        QDateTime(QDate(10000, 1, 1), QTime(0, 0), QTimeZone::utc()),
        QDateTime(QDate(-5, 3, 1), QTime(8, 0), QTimeZone::utc()),
        QDateTime(),
    };
    for (const QDateTime& date : dates) {
        EXPECT_EQ(DatabaseDate::toText(date), date.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")))
            << date.toString(Qt::ISODateWithMs).toStdString();
    }
    // One fixed text, so that the test does not rest on the two formatters agreeing with each
    // other alone.
    EXPECT_EQ(DatabaseDate::toText(dates.first()), QStringLiteral("2026-06-15 12:00:00.000"));
}

// Reading takes the written form digit by digit; it must read every text the
// way the pattern parser does, the odd ones included.
TEST(DatabaseDate, ReadingAgreesWithThePatternParser)
{
    const auto parsed = [](const QString& text) -> std::optional<QDateTime> {
        // "yyyy-MM-dd HH:mm:ss" has 19 characters. Checking the length first also keeps at(10)
        // within the text.
        if (text.size() < 19 || text.at(10) != QLatin1Char(' '))
            return std::nullopt;
        const QDate day = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
        QTime time = QTime::fromString(text.mid(11), QStringLiteral("HH:mm:ss.zzz"));
        // Milliseconds are optional: a text that ends with the seconds fails the first pattern and
        // is tried with the shorter one.
        if (!time.isValid())
            time = QTime::fromString(text.mid(11), QStringLiteral("HH:mm:ss"));
        if (!day.isValid() || !time.isValid())
            return std::nullopt;
        return QDateTime(day, time, QTimeZone::utc());
    };
    // Mixes accepted texts with near misses: a 29 February outside a leap year, month 13, hour 24,
    // minute 60, a wrong separator and a letter among the digits.
    for (const char* text : { "2026-06-15 12:00:00.000", "2026-06-15 12:00:00", "2024-02-29 23:59:59.999", "0001-01-01 00:00:01.000",
             "2023-02-29 12:00:00.000", "2026-13-01 00:00:00", "2026-06-15 24:00:00.000", "2026-06-15 12:60:00", "2026-06-15 12:00:00.5",
             "2026-06-15T12:00:00.000", "2026/06/15 12:00:00", "2026-06-15 12:00:00,000", "2026-06-15 1a:00:00", "0000-01-01 00:00:00" }) {
        const QString value = QString::fromLatin1(text);
        EXPECT_EQ(DatabaseDate::fromText(value), parsed(value)) << text;
    }
    // This is 2026-06-15 13:01:01.042, whose milliseconds start with a zero that has to survive
    // the round trip.
    const QDateTime written = QDateTime::fromMSecsSinceEpoch(1'781'528'461'042, QTimeZone::utc());
    EXPECT_EQ(DatabaseDate::fromText(DatabaseDate::toText(written)), written);
}
