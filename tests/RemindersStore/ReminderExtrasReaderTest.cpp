/*
 * Checks the reader that gathers flags, parents and hashtags from the SQLite files of a folder
 * into one map keyed by reminder identifier. The tests build their stores from SQL text: kTables
 * holds the fixed schema, objectTable() adds the chosen link columns, and id() and blob() give the
 * same reminder in its text and stored forms. writeStore() runs the script and closes the file
 * before a reader opens it. Where whole maps are compared, an entry too many fails just as a
 * missing one does. Expected failures go through failureReading(), which turns the thrown error
 * into a value.
 */
#include "RemindersStore/ReminderExtrasReader.h"
#include "RemindersStore/ReminderStoreError.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>

namespace vantle {
// Has to stand in the namespace of ReminderExtras, because GoogleTest finds it by
// argument-dependent lookup. It is used when a comparison fails and by the explicit
// PrintToString() further down. Unflagged extras with two tags print as {flagged 0, tags
// [work,errand], parent none}.
void PrintTo(const ReminderExtras& extras, std::ostream* out)
{
    *out << "{flagged " << extras.isFlagged << ", tags [" << extras.tags.join(QLatin1Char(',')).toStdString() << "], parent "
         << extras.parentIdentifier.value_or(QStringLiteral("none")).toStdString() << "}";
}
} // namespace vantle

using namespace vantle;
using Kind = ReminderStoreError::Kind;
using Extras = QHash<QString, ReminderExtras>;

namespace {

// The identifier of reminder `n` as the event store writes it.
QString id(int n)
{
    // The number is padded to two decimal digits, which are valid hex digits too, so 1 gives
    // ABCDEF01-2345-4678-9ABC-DEF012345678. Keep n between 0 and 99: a third digit would leave
    // blob() with 33 hex digits, which is no valid SQL blob literal.
    return QStringLiteral("ABCDEF%1-2345-4678-9ABC-DEF012345678").arg(n, 2, 10, QLatin1Char('0'));
}

// The same identifier as the 16-byte blob the store keeps.
QString blob(int n)
{
    // Without its dashes the identifier is 32 hex digits, which the X'...' literal turns into 16
    // bytes in the same order.
    return QStringLiteral("X'") + id(n).remove(QLatin1Char('-')) + QStringLiteral("'");
}

// Z_PRIMARYKEY gives each entity its number, and 7 means hashtag in these stores. Object rows need
// that 7 in Z_ENT to count as hashtags; a row with 9 belongs to something else. The deletion and
// completion marks default to 0, so inserts that omit them make live, open reminders.
const QString kTables = QStringLiteral(R"(
CREATE TABLE Z_PRIMARYKEY (Z_ENT INTEGER PRIMARY KEY, Z_NAME VARCHAR, Z_SUPER INTEGER, Z_MAX INTEGER);
INSERT INTO Z_PRIMARYKEY VALUES (7, 'REMCDHashtag', 0, 0), (8, 'REMCDHashtagLabel', 0, 0), (23, 'REMCDReminder', 0, 0);
CREATE TABLE ZREMCDREMINDER (Z_PK INTEGER PRIMARY KEY, Z_ENT INTEGER, ZIDENTIFIER BLOB, ZFLAGGED INTEGER,
  ZPARENTREMINDER INTEGER, ZMARKEDFORDELETION INTEGER DEFAULT 0, ZCOMPLETED INTEGER DEFAULT 0, ZTITLE VARCHAR);
CREATE TABLE ZREMCDHASHTAGLABEL (Z_PK INTEGER PRIMARY KEY, ZNAME VARCHAR);
)");

// The shared object table with the given reminder link columns.
QString objectTable(const QStringList& linkColumns)
{
    // ZREMINDERS is there whatever the caller passes: its name is close to that of a link column,
    // and the tests show that it is not taken for one.
    QString sql = QStringLiteral("CREATE TABLE ZREMCDOBJECT (Z_PK INTEGER PRIMARY KEY, Z_ENT INTEGER, ZHASHTAGLABEL INTEGER, "
                                 "ZMARKEDFORDELETION INTEGER DEFAULT 0, ZREMINDERS INTEGER");
    // The names are quoted so that one holding a line break, as the link column test passes, is
    // still a valid column name.
    for (const QString& column : linkColumns)
        sql += QStringLiteral(", \"") + column + QStringLiteral("\" INTEGER");
    return sql + QStringLiteral(");\n");
}

// A store whose one reminder, the first, is flagged.
QString flaggedStore()
{
    // The object table stays empty, so the one entry this store yields is id(1) with its flag, no
    // tags and no parent.
    return kTables + objectTable({ QStringLiteral("ZREMINDER") })
        + QStringLiteral("INSERT INTO ZREMCDREMINDER (Z_PK, ZIDENTIFIER, ZFLAGGED) VALUES (1, %1, 1);").arg(blob(1));
}

// Writes one store file; the reader only ever opens it read-only.
void writeStore(const QString& path, const QString& sql)
{
    sqlite3* db = nullptr;
    // A fatal assertion needs a function that returns void, so this one hands nothing back. It
    // ends only writeStore(); the calling test goes on.
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), SQLITE_OK);
    char* error = nullptr;
    // Fixtures need no durability; skipping the syncs keeps the tests quick.
    const QString script = QStringLiteral("PRAGMA synchronous = OFF; PRAGMA journal_mode = OFF;\n") + sql;
    const int rc = sqlite3_exec(db, script.toUtf8().constData(), nullptr, nullptr, &error);
    // The text has to be copied before sqlite3_free() releases it, and the assertion on rc comes
    // last so that the handle is closed even when the script failed. On success error stays null
    // and the message is empty.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

// The error reading `folder` fails with; a read that succeeds fails the test.
std::optional<ReminderStoreError> failureReading(const QString& folder)
{
    // Other exception types are not caught here and fail the test as unexpected.
    try {
        const Extras ignored = ReminderExtrasReader(folder).extras();
        // ADD_FAILURE does not leave the function, so after a successful read the caller still
        // gets nullopt and has to assert has_value() before it looks at the error.
        ADD_FAILURE() << "read " << ignored.size() << " entries";
    } catch (const ReminderStoreError& error) {
        return error;
    }
    return std::nullopt;
}

// GoogleTest makes a new fixture for each test, so each starts with an empty temporary folder that
// goes away with the fixture.
class ReminderExtrasReaderTest : public ::testing::Test
{
protected:
    // The returned path lets the missing folder test pass a file where a folder is expected.
    QString store(const QString& name, const QString& sql)
    {
        const QString path = QDir(dir.path()).filePath(name);
        writeStore(path, sql);
        return path;
    }

    // A new reader is made for each call, so a second read() cannot simply repeat what an earlier
    // reader object held.
    Extras read() const { return ReminderExtrasReader(dir.path()).extras(); }

    QTemporaryDir dir;
};

} // namespace

// One store covers the row filters at once. Links sit in ZREMINDER3 while ZREMINDER stays NULL, so
// tags appear only if the reader picks the filled column. For reminder 3, object rows 10, 11 and
// 12 give work, errand, work: order follows Z_PK and the repeated name is kept. Reminder 7 shows
// that a dropped parent leaves the rest of the entry in place.
TEST_F(ReminderExtrasReaderTest, ReadsFlagsParentsAndHashtagsOfLiveReminders)
{
    // arg() with eight strings fills %1 to %8 in one pass. It leaves %11 alone, since Qt reads up
    // to two digits as one marker, and replace() fills that one afterwards.
    store(QStringLiteral("Data-7A3B.sqlite"),
        kTables + objectTable({ QStringLiteral("ZREMINDER"), QStringLiteral("ZREMINDER3") })
            + QStringLiteral(R"(
INSERT INTO ZREMCDREMINDER (Z_PK, ZIDENTIFIER, ZFLAGGED, ZPARENTREMINDER, ZMARKEDFORDELETION, ZCOMPLETED) VALUES
  (1, %1, 1, NULL, 0, 0),     -- flagged only
  (2, %2, 0, 1, 0, 0),        -- subtask only
  (3, %3, 0, NULL, 0, 0),     -- hashtags only
  (4, %4, 0, NULL, 0, 0),     -- nothing: no entry
  (5, %5, 1, NULL, 1, 0),     -- deleted: no entry, its hashtag dropped
  (6, %6, 0, 5, 0, 0),        -- parent deleted: no parent, so no entry
  (7, %7, 1, 5, 0, 0),        -- flagged with a deleted parent
  (8, %8, 1, NULL, 0, 1),     -- completed reminders keep their extras
  (9, NULL, 1, NULL, 0, 0),   -- no identifier: ignored with its hashtag
  (10, X'00112233445566778899AABBCCDDEE', 1, NULL, 0, 0), -- 15 bytes: ignored
  (11, %11, NULL, 1, 0, 0);   -- NULL flag reads as not flagged
INSERT INTO ZREMCDHASHTAGLABEL VALUES (1, 'errand'), (2, 'work'), (3, ''), (4, NULL), (5, 'gone'), (6, 'orphan');
-- Rows come in row-key order, not insertion or name order.
INSERT INTO ZREMCDOBJECT (Z_PK, Z_ENT, ZHASHTAGLABEL, ZMARKEDFORDELETION, ZREMINDER3) VALUES
  (11, 7, 1, 0, 3), (10, 7, 2, 0, 3), (12, 7, 2, 0, 3),
  (13, 7, 3, 0, 3), (14, 7, 4, 0, 3),  -- empty and NULL names give nothing
  (15, 7, 5, 1, 3),                     -- a hashtag marked for deletion
  (16, 9, 6, 0, 3),                     -- another entity sharing the table
  (17, 7, 6, 0, 5), (18, 7, 6, 0, 9), (19, 7, 6, 0, 99), (20, 7, 6, 0, 10),
  (21, 7, 1, 0, 8);
)")
                  .arg(blob(1), blob(2), blob(3), blob(4), blob(5), blob(6), blob(7), blob(8))
                  .replace(QStringLiteral("%11"), blob(11)));
    // Listed before the first read, so that a journal or other companion file left behind by the
    // reader would show as a difference.
    const QStringList before = QDir(dir.path()).entryList(QDir::Files);

    // Five of the eleven reminders have no entry: 4 has nothing to report, 5 is deleted, 6 has
    // only a deleted parent, and 9 and 10 lack a usable identifier.
    const Extras expected {
        { id(1), ReminderExtras { true, {}, std::nullopt } },
        { id(2), ReminderExtras { false, {}, id(1) } },
        { id(3), ReminderExtras { false, { QStringLiteral("work"), QStringLiteral("errand"), QStringLiteral("work") }, std::nullopt } },
        { id(7), ReminderExtras { true, {}, std::nullopt } },
        { id(8), ReminderExtras { true, { QStringLiteral("errand") }, std::nullopt } },
        { id(11), ReminderExtras { false, {}, id(1) } },
    };
    EXPECT_EQ(read(), expected);
    // Reading leaves the folder as it was, and a second read sees the same.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), before);
    EXPECT_EQ(read(), expected);
}

// One link column is used for the whole store, and links in the losing columns are dropped. With
// one hashtag in ZREMINDER10 and two in ZREMINDER2, only reminder 2 gets an entry, and its tag is
// listed twice.
TEST_F(ReminderExtrasReaderTest, UsesTheLinkColumnThatLinksMostHashtags)
{
    // Candidates sort as text: ZREMINDER, ZREMINDER10, ZREMINDER2. ZREMINDERS
    // is no link column, however many rows it links.
    struct Row {
        const char* column;
        int reminder;
        // 7 is the hashtag entity of kTables; a case passes 9 to make rows that must not be
        // counted.
        int entity = 7;
    };
    struct Case {
        const char* name;
        QList<Row> rows;
        Extras expected;
    };
    const ReminderExtras one { false, { QStringLiteral("one") }, std::nullopt };
    const ReminderExtras two { false, { QStringLiteral("two") }, std::nullopt };
    // With one link each, ZREMINDER10 beats ZREMINDER2 in text order, so reminder 1 is the one
    // found. In the entity case ZREMINDER holds two rows against one, but both are of entity 9, so
    // its count is 0. The last name ends in a line break, which a regular expression closed with a
    // plain $ would still accept.
    const QList<Case> cases {
        { "the first candidate links nothing", { { "ZREMINDER10", 2 } }, { { id(2), two } } },
        { "equal counts go to the name that sorts first", { { "ZREMINDER2", 2 }, { "ZREMINDER10", 1 } }, { { id(1), one } } },
        { "a strictly larger count wins", { { "ZREMINDER10", 1 }, { "ZREMINDER2", 2 }, { "ZREMINDER2", 2 } },
            { { id(2), ReminderExtras { false, { QStringLiteral("two"), QStringLiteral("two") }, std::nullopt } } } },
        { "only hashtag rows count", { { "ZREMINDER", 1, 9 }, { "ZREMINDER", 1, 9 }, { "ZREMINDER2", 2 } }, { { id(2), two } } },
        { "no column links a hashtag", { { "ZREMINDERS", 1 }, { "ZREMINDERS", 2 } }, {} },
        { "a name with more after the digits is no link column", { { "ZREMINDER7\n", 1 } }, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own folder, because a reader takes in all the stores it finds in
        // one.
        QTemporaryDir folder;
        // Both reminders are unflagged and have no parent, so only a hashtag can give them an
        // entry.
        QString sql = kTables
            + objectTable({ QStringLiteral("ZREMINDER"), QStringLiteral("ZREMINDER10"), QStringLiteral("ZREMINDER2"),
                QStringLiteral("ZREMINDER7\n") })
            + QStringLiteral("INSERT INTO ZREMCDREMINDER (Z_PK, ZIDENTIFIER, ZFLAGGED) VALUES (1, %1, 0), (2, %2, 0);\n"
                             "INSERT INTO ZREMCDHASHTAGLABEL VALUES (1, 'one'), (2, 'two');\n")
                  .arg(blob(1), blob(2));
        for (const Row& row : c.rows) {
            // %3 fills both the label and the link, so a row for reminder 2 carries the label
            // named two, and the tag found tells which row was followed.
            sql += QStringLiteral("INSERT INTO ZREMCDOBJECT (Z_ENT, ZHASHTAGLABEL, \"%1\") VALUES (%2, %3, %3);\n")
                       .arg(QLatin1String(row.column))
                       .arg(row.entity)
                       .arg(row.reminder);
        }
        writeStore(QDir(folder.path()).filePath(QStringLiteral("Data-1.sqlite")), sql);
        EXPECT_EQ(ReminderExtrasReader(folder.path()).extras(), c.expected);
    }
}

TEST_F(ReminderExtrasReaderTest, OnlyDataStoresAreRead)
{
    const QString flagged = flaggedStore();
    // An existing folder without stores gives an empty result, while a missing folder is an error.
    EXPECT_TRUE(read().isEmpty());
    // Companions, other extensions and other prefixes are left alone, even
    // when they hold a store.
    for (const char* name : { "Data-1.sqlite-wal", "Data-1.sqlite-shm", "Data-2.SQLITE", "data-3.sqlite", "Other.sqlite", "Data-4" })
        store(QLatin1String(name), flagged);
    EXPECT_TRUE(read().isEmpty());

    // A store without a reminder table, or without hashtags, is no error.
    store(QStringLiteral("Data-empty.sqlite"), QStringLiteral("CREATE TABLE ZOTHER (Z_PK INTEGER);"));
    store(QStringLiteral("Data-5.sqlite"), flagged);
    EXPECT_EQ(read(), (Extras { { id(1), ReminderExtras { true, {}, std::nullopt } } }));
}

TEST_F(ReminderExtrasReaderTest, LaterStoreSuppliesTheWholeEntry)
{
    // Row keys are local to a store. Key 2 is id(2) in both files, but key 1 is id(1) here and
    // id(3) in the other, so the parent link to 1 in the second store must resolve to id(3).
    store(QStringLiteral("Data-A.sqlite"),
        kTables + objectTable({ QStringLiteral("ZREMINDER") })
            + QStringLiteral("INSERT INTO ZREMCDREMINDER (Z_PK, ZIDENTIFIER, ZFLAGGED) VALUES (1, %1, 1), (2, %2, 1);\n"
                             "INSERT INTO ZREMCDHASHTAGLABEL VALUES (1, 'a');\n"
                             "INSERT INTO ZREMCDOBJECT (Z_ENT, ZHASHTAGLABEL, ZREMINDER) VALUES (7, 1, 2);")
                  .arg(blob(1), blob(2)));
    store(QStringLiteral("Data-B.sqlite"),
        kTables + objectTable({ QStringLiteral("ZREMINDER") })
            + QStringLiteral(
                "INSERT INTO ZREMCDREMINDER (Z_PK, ZIDENTIFIER, ZFLAGGED, ZPARENTREMINDER) VALUES (1, %1, 0, NULL), (2, %2, 0, 1);\n"
                "INSERT INTO ZREMCDHASHTAGLABEL VALUES (1, 'b');\n"
                "INSERT INTO ZREMCDOBJECT (Z_ENT, ZHASHTAGLABEL, ZREMINDER) VALUES (7, 1, 2);")
                  .arg(blob(3), blob(2)));

    const Extras found = read();
    // id(3) has no extras of its own and appears only as a parent, so it adds no third entry.
    EXPECT_EQ(found.size(), 2);
    EXPECT_EQ(found.value(id(1)), (ReminderExtras { true, {}, std::nullopt }));
    // Whichever store the listing gives last wins, and nothing is merged.
    const ReminderExtras fromA { true, { QStringLiteral("a") }, std::nullopt };
    const ReminderExtras fromB { false, { QStringLiteral("b") }, id(3) };
    // A merged entry, such as the flag from A with the parent from B, would equal neither value.
    const ReminderExtras shared = found.value(id(2));
    EXPECT_TRUE(shared == fromA || shared == fromB) << testing::PrintToString(shared);
}

// A readable store lies beside the bad one in each case, so a reader that skipped the bad store
// and returned the rest would fail here, whichever file the listing gives first.
TEST_F(ReminderExtrasReaderTest, FailuresEndTheWholeRead)
{
    const QString good = flaggedStore();
    // The hashtag entity is registered, but its object and label tables are absent; the case that
    // needs them adds them.
    const QString noHashtagTables = QStringLiteral(
        "CREATE TABLE Z_PRIMARYKEY (Z_ENT INTEGER, Z_NAME VARCHAR); INSERT INTO Z_PRIMARYKEY VALUES (7, 'REMCDHashtag');\n"
        "CREATE TABLE ZREMCDREMINDER (Z_PK INTEGER, ZIDENTIFIER BLOB, ZFLAGGED INTEGER, ZPARENTREMINDER INTEGER, ZMARKEDFORDELETION "
        "INTEGER);\n");
    struct Case {
        const char* name;
        std::function<void(const QString& path)> make;
        Kind kind;
        QString message; // empty: any text
    };
    const QList<Case> cases {
        { "reminder columns missing",
            [](const QString& path) {
                writeStore(path,
                    QStringLiteral("CREATE TABLE ZREMCDREMINDER (Z_PK INTEGER, ZPARENTREMINDER INTEGER, ZMARKEDFORDELETION INTEGER);"));
            },
            Kind::schemaMismatch, QStringLiteral("ZREMCDREMINDER lacks ZFLAGGED, ZIDENTIFIER") },
        { "no object table", [&](const QString& path) { writeStore(path, noHashtagTables); }, Kind::schemaMismatch,
            QStringLiteral("hashtag tables changed") },
        { "label without its name",
            [&](const QString& path) {
                // Both hashtag tables exist here, but the label has ZTITLE in place of ZNAME, so
                // there is no tag text to read.
                writeStore(path,
                    noHashtagTables + objectTable({ QStringLiteral("ZREMINDER") })
                        + QStringLiteral("CREATE TABLE ZREMCDHASHTAGLABEL (Z_PK INTEGER, ZTITLE VARCHAR);"));
            },
            Kind::schemaMismatch, QStringLiteral("hashtag tables changed") },
        { "not a database",
            [](const QString& path) {
                // SQLite checks the file header at the first access, not on opening, so junk
                // content gives a sqlite error, while the folder in the next case already fails to
                // open.
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(QByteArray(4096, 'x'));
            },
            Kind::sqlite, QStringLiteral("file is not a database") },
        { "a folder named like a store", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); }, Kind::cannotOpen, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        writeStore(QDir(folder.path()).filePath(QStringLiteral("Data-good.sqlite")), good);
        c.make(QDir(folder.path()).filePath(QStringLiteral("Data-bad.sqlite")));
        const std::optional<ReminderStoreError> error = failureReading(folder.path());
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->kind(), c.kind);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(error->message(), c.message);
        }
        EXPECT_FALSE(error->errorDescription().isEmpty());
    }
}

TEST_F(ReminderExtrasReaderTest, MissingFolderIsAnErrorNotAnEmptyResult)
{
    // The second path is a proper store file given as the folder itself, so a path that merely
    // exists is not enough.
    for (const QString& path :
        { QDir(dir.path()).filePath(QStringLiteral("absent")), store(QStringLiteral("Data-file.sqlite"), kTables) }) {
        SCOPED_TRACE(path.toStdString());
        const std::optional<ReminderStoreError> error = failureReading(path);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->kind(), Kind::cannotOpen);
        EXPECT_TRUE(error->message().contains(path)) << error->message().toStdString();
    }
}

TEST_F(ReminderExtrasReaderTest, FolderNamesAreNotReadAsUriSyntax)
{
    // '?', '#' and '%' mean something in a database URI; in a folder name
    // they are just characters.
    const QString folder = QDir(dir.path()).filePath(QStringLiteral("Stores #1 ?mode=rwc %41"));
    // In a URI, # would start the fragment, ? the query, and %41 would decode to A, so the reader
    // would look for another path. Finding the flag shows that the folder made here was opened.
    ASSERT_TRUE(QDir().mkpath(folder));
    writeStore(QDir(folder).filePath(QStringLiteral("Data-1.sqlite")), flaggedStore());
    EXPECT_EQ(ReminderExtrasReader(folder).extras(), (Extras { { id(1), ReminderExtras { true, {}, std::nullopt } } }));
}

TEST(ReminderExtrasReaderDefaults, StoresLiveUnderTheHomeFolder)
{
    // The temporary home has to be in place before the default directory is asked for, since the
    // expected path lies below it.
    const test::TemporaryXdg xdg;
    EXPECT_EQ(ReminderExtrasReader::defaultStoresDirectory(),
        xdg.path(QStringLiteral("home/Library/Group Containers/group.com.apple.reminders/Container_v1/Stores")));
    // A folder passed in is reported back unchanged, and nothing is read from it yet.
    EXPECT_EQ(ReminderExtrasReader(QStringLiteral("/some/where")).storesDirectory(), QStringLiteral("/some/where"));
}
