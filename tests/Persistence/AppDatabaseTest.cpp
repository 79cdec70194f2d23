/*
 * Checks how the application database is created, upgraded, reopened and refused. Upgrade tests
 * open a plain pool, migrate it only to an older version, insert rows in that version's shape,
 * then run the remaining migrations and look at what became of the rows. Tests of opening go
 * through AppDatabase::open, which also migrates and sets file permissions, and use temporary
 * folders. The schema is compared as a text dump with a stored golden file, and the list of
 * migration names below must match the applied ones in order.
 */
#include "Persistence/AppDatabase.h"
#include "Persistence/DatabaseError.h"
#include "Persistence/DatabaseMigrator.h"
#include "Persistence/DatabasePool.h"
#include "Persistence/PersistenceTestSupport.h"
#include "Persistence/SearchIndexStore.h"
#include "support/TestFiles.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace vantle;
using vantle::test::countRows;
using vantle::test::modeOf;
using vantle::test::schemaDump;

namespace {

// The folder comes from a macro set at build time. If the file cannot be opened the result is
// empty, so the comparison with the dump fails instead of being skipped.
QString golden()
{
    QFile file(QStringLiteral(VANTLE_PERSISTENCE_GOLDEN_DIR "/schema-v11.sql"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Runs one statement on the pool's writer, with the arguments bound to the ? marks in order. A
// DatabaseError passes through to the caller, which the tests for refused rows depend on.
void exec(DatabasePool& pool, const QString& sql, const QList<SqlValue>& arguments = {})
{
    pool.write([&](DatabaseConnection& db) { db.execute(sql, arguments); });
}

// Compared as a whole list, so order counts: v10 comes after v9, which sorting as text would not
// give. A new migration needs its name added at the end here and a regenerated golden file.
const QStringList kAllMigrations { QStringLiteral("v1"), QStringLiteral("v2"), QStringLiteral("v3"), QStringLiteral("v4"),
    QStringLiteral("v5"), QStringLiteral("v6"), QStringLiteral("v7"), QStringLiteral("v8"), QStringLiteral("v9"), QStringLiteral("v10"),
    QStringLiteral("v11") };

} // namespace

TEST(AppDatabase, FreshFileReachesTheCurrentSchemaWithPrivatePermissions)
{
    // Must exist before the default path is asked for, since that path is expected to lie under
    // this temporary root.
    vantle::test::TemporaryXdg xdg;
    const QString path = AppDatabase::defaultDatabasePath();
    EXPECT_TRUE(path.startsWith(xdg.root())) << path.toStdString();
    EXPECT_TRUE(path.endsWith(QStringLiteral("/Vantle/vantle.sqlite"))) << path.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path)); // computing the path creates nothing

    auto database = AppDatabase::open(path);
    EXPECT_EQ(DatabaseMigrator::appliedIdentifiers(*database->writer()), kAllMigrations);
    const QString dump = schemaDump(*database->writer());
    // With this variable set, the current dump replaces the golden file just before the
    // comparison, so such a run accepts whatever schema the migrations produce. Look over the
    // change to the file before keeping it.
    if (qEnvironmentVariableIsSet("VANTLE_WRITE_GOLDEN")) {
        // Lives only inside this block: its destructor flushes and closes the file before golden()
        // reads it again.
        QFile out(QStringLiteral(VANTLE_PERSISTENCE_GOLDEN_DIR "/schema-v11.sql"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(dump.toUtf8());
    }
    // Compared as std::string so that a mismatch is printed as readable text.
    EXPECT_EQ(dump.toStdString(), golden().toStdString());

    EXPECT_EQ(modeOf(QFileInfo(path).absolutePath()), 0700);
    EXPECT_EQ(modeOf(path), 0600);
    // The -wal and -shm files belong to SQLite's write-ahead logging and are normally removed when
    // the last connection closes, so they are checked while database is still open. The log can
    // hold recently written rows, so its mode matters as much as the main file's.
    EXPECT_EQ(modeOf(path + QStringLiteral("-wal")), 0600);
    EXPECT_EQ(modeOf(path + QStringLiteral("-shm")), 0600);
}

TEST(AppDatabase, ReopeningNarrowsWidenedModesAndRunsNoMigration)
{
    vantle::test::TemporaryXdg xdg;
    const QString path = xdg.path(QStringLiteral("data/Vantle/vantle.sqlite"));
    // The folder is made ahead of time and set to 0755, so open meets an existing folder that is
    // wider than 0700 and has to change it.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    ::chmod(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), 0755);
    // Declared outside the block because the dump has to outlive the first database, which is
    // closed before the file mode is widened and the file is opened again.
    QString before;
    {
        auto database = AppDatabase::open(path);
        EXPECT_EQ(modeOf(QFileInfo(path).absolutePath()), 0700); // an existing folder is narrowed too
        exec(*database->writer(), QStringLiteral("INSERT INTO settings (key, value_json) VALUES ('k', '1')"));
        before = schemaDump(*database->writer());
    }
    ::chmod(QFile::encodeName(path).constData(), 0644);

    // AppDatabase::open would run the migrations itself and not show which ones ran. A plain pool
    // lets the test call migrate directly and see from its empty result that nothing was left to
    // do.
    auto pool = DatabasePool::openFile(path);
    EXPECT_TRUE(AppDatabase::migrations().migrate(*pool).isEmpty());
    // Closes the plain pool, so the reopening below does not share the file with it.
    pool.reset();
    auto reopened = AppDatabase::open(path);
    // The file was set to 0644 after the first close, so 0600 here means that open narrows an
    // existing file as well as a new one.
    EXPECT_EQ(modeOf(path), 0600);
    EXPECT_EQ(schemaDump(*reopened->writer()), before);
    EXPECT_EQ(countRows(*reopened->writer(), QStringLiteral("settings")), 1);
}

TEST(AppDatabase, OpeningFailsWithADescribedError)
{
    vantle::test::TemporaryXdg xdg;
    // A regular file stands where the path needs a folder, so neither the folder nor the database
    // can be created below it.
    QFile blocker(xdg.path(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    try {
        (void)AppDatabase::open(xdg.path(QStringLiteral("blocker/vantle.sqlite")));
        FAIL() << "opening under a file must fail";
    } catch (const DatabaseError& error) {
        EXPECT_FALSE(error.errorDescription().isEmpty());
        EXPECT_TRUE(
            AppDatabase::openFailureText(error.errorDescription()).startsWith(QStringLiteral("Failed to open the local database: ")));
    }

    // The folder is fine here, but the 4096 bytes of 'x' lack the header SQLite expects. SQLite
    // reads a file lazily, so the error comes from the first statement that needs its content and
    // not from opening the handle.
    QFile notADatabase(xdg.path(QStringLiteral("junk/vantle.sqlite")));
    ASSERT_TRUE(QDir().mkpath(xdg.path(QStringLiteral("junk"))));
    ASSERT_TRUE(notADatabase.open(QIODevice::WriteOnly));
    notADatabase.write(QByteArray(4096, 'x'));
    notADatabase.close();
    EXPECT_THROW((void)AppDatabase::open(notADatabase.fileName()), DatabaseError);
}

TEST(AppDatabase, FailedOpensLeaveNoFileOpen)
{
    // A file SQLite opens but cannot read: the writer's first pragmas run,
    // switching to write-ahead logging fails.
    vantle::test::TemporaryXdg xdg;
    const QString path = xdg.path(QStringLiteral("junk/vantle.sqlite"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile junk(path);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();

    // Counts this process's descriptors through Linux's /proc. QDir::System is needed because
    // links to pipes and sockets do not resolve to ordinary files. Listing the folder takes a
    // descriptor too, but it does so in both counts and cancels out.
    const auto openFiles = [] { return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size(); };
    const qsizetype before = openFiles();
    // Twenty rounds make a leak plain: one descriptor left behind per failed open would raise the
    // count by twenty.
    for (int i = 0; i < 20; ++i)
        EXPECT_THROW((void)AppDatabase::open(path), DatabaseError);
    // The failures happen after SQLite has opened the file, so an equal count means the half-built
    // connection was closed while the exception was on its way out.
    EXPECT_EQ(openFiles(), before);
}

TEST(AppDatabase, AnIndexWrittenBeforeTheItemMapIsKeptAndEditableByItem)
{
    vantle::test::TemporaryXdg xdg;
    const QString path = xdg.path(QStringLiteral("data/Vantle/vantle.sqlite"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    {
        auto pool = DatabasePool::openFile(path);
        // Stops at v8, where search_index can be filled directly and the item map is not yet
        // there. The pool closes at the end of the block, and AppDatabase::open then applies v9 to
        // v11 to these rows.
        AppDatabase::migrations().migrate(*pool, QStringLiteral("v8"));
        const QString insert
            = QStringLiteral("INSERT INTO search_index (item_kind, item_id, title, body, updated_at) VALUES (?, ?, ?, ?, ?)");
        for (const char* id : { "n1", "n2", "n3" })
            exec(*pool, insert,
                { QStringLiteral("note"), QString::fromLatin1(id), QStringLiteral("garden plans %1").arg(QLatin1String(id)), QString(),
                    QStringLiteral("2025-01-01 00:00:00.000") });
    }

    auto database = AppDatabase::open(path);
    SearchIndexStore store(*database);
    // The ids are sorted because search returns hits in an order of its own, which is not under
    // test. The limit of 10 is well above the three rows.
    const auto found = [&](const QString& query) {
        QStringList ids;
        for (const SearchHit& hit : vantle::test::awaitTask(store.search(query, std::nullopt, 10)))
            ids << hit.item.id;
        ids.sort();
        return ids;
    };
    EXPECT_EQ(found(QStringLiteral("garden")), (QStringList { QStringLiteral("n1"), QStringLiteral("n2"), QStringLiteral("n3") }));
    EXPECT_EQ(vantle::test::awaitTask(store.keys(ItemKind::note)).size(), 3);
    // The migration hashed every row it found, and the hash matches what a
    // pass would compare: an unchanged item is not written again.
    EXPECT_EQ(database->writer()->read([](DatabaseConnection& db) {
        return db.queryOne(QStringLiteral("SELECT count(*) AS n FROM search_item_rows WHERE content_hash IS NULL"))
            ->integer(QStringLiteral("n"));
    }),
        0);
    {
        // Covers only the upsert in this block, so INSERT statements from the later ones are not
        // counted.
        vantle::test::StatementLog log(*database->writer());
        // Title, empty body and date equal the row inserted at v8 for n1, so the stored hash
        // matches and the store has nothing to write.
        vantle::test::awaitTask(
            store.upsert({ SearchDocument { ItemRef { ItemKind::note, QStringLiteral("n1") }, QStringLiteral("garden plans n1"), QString(),
                std::nullopt, std::nullopt, std::nullopt, QDateTime(QDate(2025, 1, 1), QTime(0, 0), QTimeZone::utc()) } }));
        EXPECT_EQ(log.count(QStringLiteral("INSERT")), 0);
    }

    // The title changes from "garden plans n2" to "pond", so n2 must stop matching "garden" as
    // well as start matching "pond". An old index row left behind would show up in the first
    // search below.
    vantle::test::awaitTask(store.upsert({ SearchDocument { ItemRef { ItemKind::note, QStringLiteral("n2") }, QStringLiteral("pond"),
        QString(), std::nullopt, std::nullopt, std::nullopt, QDateTime(QDate(2025, 2, 1), QTime(0, 0), QTimeZone::utc()) } }));
    vantle::test::awaitTask(store.remove({ ItemRef { ItemKind::note, QStringLiteral("n3") } }));
    EXPECT_EQ(found(QStringLiteral("garden")), QStringList { QStringLiteral("n1") });
    EXPECT_EQ(found(QStringLiteral("pond")), QStringList { QStringLiteral("n2") });
    // Three rows, less the removed n3, with n2 replaced and not added a second time, make two.
    // Both tables must agree, or the map would point at index rows that are gone or miss some that
    // exist.
    EXPECT_EQ(countRows(*database->writer(), QStringLiteral("search_index")), 2);
    EXPECT_EQ(countRows(*database->writer(), QStringLiteral("search_item_rows")), 2);
}

TEST(AppDatabase, ActivityRowsSurviveTheRebuildThatAdmitsReminderLists)
{
    QTemporaryDir dir;
    auto pool = DatabasePool::openFile(dir.filePath(QStringLiteral("old.sqlite")));
    // Only v1 is applied, so the row below is stored in the oldest shape and passes through the
    // later migrations, the rebuild of the table included.
    AppDatabase::migrations().migrate(*pool, QStringLiteral("v1"));
    const QString insertV1 = QStringLiteral("INSERT INTO activity_log (group_id, timestamp, origin, action_type, item_kind, item_id, "
                                            "before_json, after_json, is_undoable, undone_at, "
                                            "undo_error) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // Gives a value for every column except id, with a null after_json, a false is_undoable and an
    // undo error, so a column dropped or swapped in the copy shows up.
    exec(*pool, insertV1,
        { QStringLiteral("g"), QStringLiteral("2025-01-02 03:04:05.006"), QStringLiteral("ui"), QStringLiteral("deleteNote"),
            QStringLiteral("note"), QStringLiteral("n1"), QStringLiteral("{\"a\":1}"), SqlValue(), false,
            QStringLiteral("2025-01-03 00:00:00.000"), QStringLiteral("oops") });
    // The summary is written only once v2 has run, as the v1 insert does not name that column.
    AppDatabase::migrations().migrate(*pool, QStringLiteral("v2"));
    exec(*pool, QStringLiteral("UPDATE activity_log SET summary = 'Deleted note' WHERE id = 1"));
    const QString insertList = QStringLiteral("INSERT INTO activity_log (timestamp, origin, action_type, item_kind, item_id) VALUES "
                                              "('2025-01-04 00:00:00.000', 'ui', 'deleteReminderList', "
                                              "'reminderList', 'L')");
    // Shows that the old table refuses the kind 'reminderList'. Without this, the same insert
    // succeeding after the rebuild would prove nothing. The refused row takes no id.
    EXPECT_THROW(exec(*pool, insertList), DatabaseError);

    const auto rowsBefore
        = pool->read([](DatabaseConnection& db) { return db.query(QStringLiteral("SELECT * FROM activity_log ORDER BY id")); });
    AppDatabase::migrations().migrate(*pool);
    const auto rowsAfter
        = pool->read([](DatabaseConnection& db) { return db.query(QStringLiteral("SELECT * FROM activity_log ORDER BY id")); });
    // Asserted, not just expected, because rowsAfter[0] is read next.
    ASSERT_EQ(rowsAfter.size(), 1u);
    // Columns are compared by name, so the rebuild may order them differently or add others
    // without failing the test.
    for (const QString& column : { QStringLiteral("id"), QStringLiteral("group_id"), QStringLiteral("timestamp"), QStringLiteral("origin"),
             QStringLiteral("action_type"), QStringLiteral("item_kind"), QStringLiteral("item_id"), QStringLiteral("before_json"),
             QStringLiteral("after_json"), QStringLiteral("is_undoable"), QStringLiteral("undone_at"), QStringLiteral("undo_error"),
             QStringLiteral("summary") })
        EXPECT_EQ(rowsAfter[0].value(column), rowsBefore[0].value(column)) << column.toStdString();
    // Checked against the literal text as well, since the loop would also accept two equal nulls.
    EXPECT_EQ(rowsAfter[0].value(QStringLiteral("summary")), SqlValue(QStringLiteral("Deleted note")));

    exec(*pool, insertList);
    // AUTOINCREMENT carried over by the rebuild: ids never come back after deletes.
    exec(*pool, QStringLiteral("DELETE FROM activity_log"));
    // The old row had id 1, the first new one took 2, and this one must get 3. Had the counter
    // been lost, the emptied table would start again at 1.
    exec(*pool, insertList);
    EXPECT_EQ(pool->read([](DatabaseConnection& db) {
        return db.queryOne(QStringLiteral("SELECT MAX(id) AS m FROM activity_log"))->integer(QStringLiteral("m"));
    }),
        3);
}

TEST(AppDatabase, PinnedClipsAreNumberedNewestFirstWhenPinOrderArrives)
{
    QTemporaryDir dir;
    auto pool = DatabasePool::openFile(dir.filePath(QStringLiteral("old.sqlite")));
    // At v6 the clips have no pin_order yet. The migration that brings it has to number the rows
    // already pinned.
    AppDatabase::migrations().migrate(*pool, QStringLiteral("v6"));
    const QString insert
        = QStringLiteral("INSERT INTO clipboard_items (kind, content_hash, text, is_pinned, copied_at) VALUES ('text', ?, ?, ?, ?)");
    // Insertion order, and so id order, differs from copied_at order among these rows, so
    // numbering by id alone would put "middle" ahead of "newest".
    exec(*pool, insert, { QStringLiteral("h1"), QStringLiteral("oldest"), true, QStringLiteral("2025-01-01 00:00:00.000") });
    exec(*pool, insert, { QStringLiteral("h2"), QStringLiteral("newest"), true, QStringLiteral("2025-01-03 00:00:00.000") });
    exec(*pool, insert, { QStringLiteral("h3"), QStringLiteral("middle"), true, QStringLiteral("2025-01-02 00:00:00.000") });
    exec(*pool, insert, { QStringLiteral("h4"), QStringLiteral("unpinned"), false, QStringLiteral("2025-01-05 00:00:00.000") });
    // The two ties share one copied_at, so only their ids can decide between them, and the higher
    // id comes first.
    exec(*pool, insert, { QStringLiteral("h5"), QStringLiteral("tie low id"), true, QStringLiteral("2025-01-04 00:00:00.000") });
    exec(*pool, insert, { QStringLiteral("h6"), QStringLiteral("tie high id"), true, QStringLiteral("2025-01-04 00:00:00.000") });
    AppDatabase::migrations().migrate(*pool);

    const auto rows
        = pool->read([](DatabaseConnection& db) { return db.query(QStringLiteral("SELECT text, pin_order FROM clipboard_items")); });
    // Keyed by text because the query has no ORDER BY and the rows may come back in any order.
    QHash<QString, std::optional<qint64>> order;
    for (const DatabaseRow& row : rows)
        order.insert(row.text(QStringLiteral("text")), row.optionalInteger(QStringLiteral("pin_order")));
    EXPECT_EQ(order.value(QStringLiteral("tie high id")), 0);
    EXPECT_EQ(order.value(QStringLiteral("tie low id")), 1);
    EXPECT_EQ(order.value(QStringLiteral("newest")), 2);
    EXPECT_EQ(order.value(QStringLiteral("middle")), 3);
    EXPECT_EQ(order.value(QStringLiteral("oldest")), 4);
    // It has the latest copied_at of all, 5 January, yet gets no number and leaves no gap: the
    // pinned rows run from 0 to 4.
    EXPECT_EQ(order.value(QStringLiteral("unpinned")), std::nullopt);
}

TEST(AppDatabase, ConstraintsRejectBadRows)
{
    auto database = AppDatabase::inMemory();
    DatabasePool& pool = *database->writer();
    // This link and the clip below are valid rows that the "repeated" cases then collide with.
    exec(pool,
        QStringLiteral("INSERT INTO links (source_kind, source_id, target_kind, target_id, created_at) VALUES ('event', 'e', 'note', 'n', "
                       "'2025-01-01 00:00:00.000')"));
    exec(pool,
        QStringLiteral(
            "INSERT INTO clipboard_items (kind, content_hash, text, copied_at) VALUES ('text', 'h', 't', '2025-01-01 00:00:00.000')"));

    // The first text names the case in a failure message; the second is the statement that must be
    // refused.
    struct Case {
        const char* what;
        const char* sql;
    };
    // Rows are otherwise valid, so the refusal comes from the rule named. The repeated link has
    // another created_at, so uniqueness rests on its two ends and not on the time. The repeated
    // hash comes with kind 'image', so a hash is unique across kinds, while the unknown kind uses
    // the unused hash 'h2'.
    const Case cases[] = {
        { "link to a reminder list",
            "INSERT INTO links (source_kind, source_id, target_kind, target_id, created_at) VALUES ('event', 'e', "
            "'reminderList', 'l', '2025-01-01 00:00:00.000')" },
        { "repeated link",
            "INSERT INTO links (source_kind, source_id, target_kind, target_id, created_at) VALUES ('event', 'e', 'note', 'n', "
            "'2025-02-01 00:00:00.000')" },
        { "zero minutes", "INSERT INTO task_estimates (reminder_id, minutes) VALUES ('r', 0)" },
        { "negative minutes", "INSERT INTO task_estimates (reminder_id, minutes) VALUES ('r', -5)" },
        { "repeated content hash",
            "INSERT INTO clipboard_items (kind, content_hash, text, copied_at) VALUES ('image', 'h', 'u', "
            "'2025-01-02 00:00:00.000')" },
        { "unknown clip kind",
            "INSERT INTO clipboard_items (kind, content_hash, text, copied_at) VALUES ('sound', 'h2', 'u', '2025-01-02 00:00:00.000')" },
        { "unknown origin",
            "INSERT INTO activity_log (timestamp, origin, action_type, item_kind, item_id) VALUES ('2025-01-01 00:00:00.000', 'robot', "
            "'x', 'note', 'n')" },
        { "unknown item kind",
            "INSERT INTO activity_log (timestamp, origin, action_type, item_kind, item_id) VALUES ('2025-01-01 00:00:00.000', 'ui', "
            "'x', 'contact', 'n')" },
        { "setting without value", "INSERT INTO settings (key, value_json) VALUES ('k', NULL)" },
    };
    for (const Case& c : cases) {
        // EXPECT_THROW would also accept an error from mistyped SQL. Catching the error lets the
        // test insist on a constraint violation.
        try {
            exec(pool, QString::fromUtf8(c.sql));
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const DatabaseError& error) {
            EXPECT_TRUE(error.isConstraintViolation()) << c.what;
        }
    }
    // Only the two rows inserted at the start remain, so the refused statements left nothing
    // behind.
    EXPECT_EQ(countRows(pool, QStringLiteral("links")), 1);
    EXPECT_EQ(countRows(pool, QStringLiteral("task_estimates")), 0);
    EXPECT_EQ(countRows(pool, QStringLiteral("clipboard_items")), 1);
}

TEST(AppDatabase, InMemoryDatabasesAreIndependentAndCurrent)
{
    auto first = AppDatabase::inMemory();
    auto second = AppDatabase::inMemory();
    EXPECT_EQ(DatabaseMigrator::appliedIdentifiers(*first->writer()), kAllMigrations);
    EXPECT_EQ(DatabaseMigrator::appliedIdentifiers(*second->writer()), kAllMigrations);
    exec(*first->writer(), QStringLiteral("INSERT INTO settings (key, value_json) VALUES ('k', '1')"));
    EXPECT_EQ(countRows(*first->writer(), QStringLiteral("settings")), 1);
    // The row written through the first database must not show in the second, or tests that each
    // open an in-memory database would affect one another.
    EXPECT_EQ(countRows(*second->writer(), QStringLiteral("settings")), 0);
    // The in-memory schema equals the same golden text as the file database, so tests that use it
    // run against the schema a file would have.
    EXPECT_EQ(schemaDump(*first->writer()), golden());
}
