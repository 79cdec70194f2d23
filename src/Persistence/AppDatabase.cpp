/*
 * Opens the application's SQLite database, brings its schema up to date and hands out the pool
 * that the stores share. open prepares the folder and the file first, then opens the pool,
 * migrates it and sets the file modes; inMemory only opens and migrates. Both build the object
 * last, so a failure on the way throws and no AppDatabase with an unfinished schema gets out. The
 * schema is the sum of the migrations registered in makeMigrations, each of which starts from the
 * tables the ones before it left.
 */
#include "Persistence/AppDatabase.h"

#include "Persistence/ChangeSignal.h"
#include "Persistence/DatabaseConnection.h"
#include "Persistence/DatabaseError.h"
#include "Persistence/DatabaseMigrator.h"
#include "Persistence/DatabasePool.h"
#include "Persistence/SearchIndexStore.h"
#include "Platform/Paths.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sqlite3.h>

namespace vantle {

namespace {

// Reads errno, so it has to be called straight after the system call that failed. The three texts
// go in through one arg call, which keeps a "%3" inside a path from being replaced.
[[noreturn]] void fileError(const QString& what, const QString& path)
{
    throw DatabaseError(SQLITE_CANTOPEN, QStringLiteral("%1 %2: %3").arg(what, path, QString::fromLocal8Bit(std::strerror(errno))));
}

// chmod sets the mode exactly, whereas the mode given to open or mkdir is reduced by the umask.
void setMode(const QString& path, mode_t mode)
{
    if (::chmod(QFile::encodeName(path).constData(), mode) != 0)
        fileError(QStringLiteral("Could not set the permissions of"), path);
}

// The table as v1 creates it, without the summary column. Adding that column here would make v2
// fail on a new database, because its ALTER TABLE would find the column already there.
const QString kActivityLogV1 = QStringLiteral(R"(CREATE TABLE activity_log (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    group_id TEXT,
    timestamp DATETIME NOT NULL,
    origin TEXT NOT NULL CHECK (origin IN ('ui', 'ai', 'planner')),
    action_type TEXT NOT NULL,
    item_kind TEXT NOT NULL CHECK (item_kind IN ('event', 'reminder', 'note')),
    item_id TEXT NOT NULL,
    before_json TEXT,
    after_json TEXT,
    is_undoable BOOLEAN NOT NULL DEFAULT 1,
    undone_at DATETIME,
    undo_error TEXT
))");

// SQLite cannot change a CHECK constraint in place, so allowing 'reminderList' takes a whole new
// table. It has a name of its own because the old table still exists while the rows are copied.
const QString kActivityLogV3 = QStringLiteral(R"(CREATE TABLE activity_log_v3 (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    group_id TEXT,
    timestamp DATETIME NOT NULL,
    origin TEXT NOT NULL CHECK (origin IN ('ui', 'ai', 'planner')),
    action_type TEXT NOT NULL,
    item_kind TEXT NOT NULL CHECK (item_kind IN ('event', 'reminder', 'note', 'reminderList')),
    item_id TEXT NOT NULL,
    before_json TEXT,
    after_json TEXT,
    is_undoable BOOLEAN NOT NULL DEFAULT 1,
    undone_at DATETIME,
    undo_error TEXT,
    summary TEXT
))");

// Used by v1 and again by v3. Index names are unique within a database, so the indexes of an
// earlier activity_log must be gone before this runs.
void createActivityLogIndexes(DatabaseConnection& db)
{
    db.execute(QStringLiteral("CREATE INDEX activity_log_on_timestamp ON activity_log (timestamp)"));
    db.execute(QStringLiteral("CREATE INDEX activity_log_on_group_id ON activity_log (group_id)"));
}

// Registers the steps in the order they build on each other: v5, for example, drops a table that
// v4 creates. A change to the schema belongs in a new step at the end, since a database that is
// past a step does not gain from an edit to it.
DatabaseMigrator makeMigrations()
{
    DatabaseMigrator migrator;
    migrator.registerMigration(QStringLiteral("v1"), [](DatabaseConnection& db) {
        // The UNIQUE constraint is what ActivityLogStore::repointLinks relies on: its UPDATE OR
        // IGNORE skips a row that would repeat an existing link.
        db.execute(QStringLiteral(R"(CREATE TABLE links (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    source_kind TEXT NOT NULL CHECK (source_kind IN ('event', 'reminder', 'note')),
    source_id TEXT NOT NULL,
    target_kind TEXT NOT NULL CHECK (target_kind IN ('event', 'reminder', 'note')),
    target_id TEXT NOT NULL,
    created_at DATETIME NOT NULL,
    UNIQUE (source_kind, source_id, target_kind, target_id)
))"));
        db.execute(QStringLiteral("CREATE INDEX links_on_source ON links (source_kind, source_id)"));
        // The index behind UNIQUE starts with the source columns, so it does not help a search by
        // target; this one does.
        db.execute(QStringLiteral("CREATE INDEX links_on_target ON links (target_kind, target_id)"));
        db.execute(kActivityLogV1);
        createActivityLogIndexes(db);
        // UNINDEXED columns are stored with the row but not searched, which leaves title, body and
        // container as the searchable text. The tokenizer drops diacritics, so "cafe" finds
        // "café", and the prefix option keeps extra indexes for beginnings of two and three
        // characters.
        db.execute(QStringLiteral("CREATE VIRTUAL TABLE search_index USING fts5(\n"
                                  "    item_kind UNINDEXED,\n"
                                  "    item_id UNINDEXED,\n"
                                  "    title,\n"
                                  "    body,\n"
                                  "    container,\n"
                                  "    date_start UNINDEXED,\n"
                                  "    date_end UNINDEXED,\n"
                                  "    updated_at UNINDEXED,\n"
                                  "    tokenize = 'unicode61 remove_diacritics 2',\n"
                                  "    prefix = '2 3'\n"
                                  ")"));
        // One estimate per reminder. Zero is refused, so having no estimate means having no row.
        db.execute(QStringLiteral("CREATE TABLE task_estimates (\n"
                                  "    reminder_id TEXT PRIMARY KEY,\n"
                                  "    minutes INTEGER NOT NULL CHECK (minutes > 0)\n"
                                  ")"));
        db.execute(QStringLiteral("CREATE TABLE settings (\n"
                                  "    key TEXT PRIMARY KEY,\n"
                                  "    value_json TEXT NOT NULL\n"
                                  ")"));
    });
    // Rows that exist already get NULL here, which ActivityEntry reads as an absent summary.
    migrator.registerMigration(QStringLiteral("v2"),
        [](DatabaseConnection& db) { db.execute(QStringLiteral("ALTER TABLE activity_log ADD COLUMN summary TEXT")); });
    migrator.registerMigration(QStringLiteral("v3"), [](DatabaseConnection& db) {
        // One list serves both INSERT and SELECT, so each value lands in the column of the same
        // name. The id is copied too, so entries keep their identity and order.
        const QString columns = QStringLiteral("id, group_id, timestamp, origin, action_type, item_kind, item_id, before_json, after_json, "
                                               "is_undoable, undone_at, undo_error, summary");
        db.execute(kActivityLogV3);
        db.execute(QStringLiteral("INSERT INTO activity_log_v3 (") + columns + QStringLiteral(") SELECT ") + columns
            + QStringLiteral(" FROM activity_log"));
        // The copy has to be complete before this. Dropping the table frees its name for the
        // rename and removes its indexes, whose names are then used again.
        db.execute(QStringLiteral("DROP TABLE activity_log"));
        db.execute(QStringLiteral("ALTER TABLE activity_log_v3 RENAME TO activity_log"));
        createActivityLogIndexes(db);
    });
    migrator.registerMigration(QStringLiteral("v4"), [](DatabaseConnection& db) {
        // content_hash is UNIQUE, so two rows cannot hold the same hash.
        db.execute(QStringLiteral(R"(CREATE TABLE clipboard_items (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    kind TEXT NOT NULL CHECK (kind IN ('text', 'link', 'image', 'file')),
    content_hash TEXT NOT NULL UNIQUE,
    text TEXT NOT NULL,
    payload BLOB,
    payload_type TEXT,
    thumbnail BLOB,
    source_app_name TEXT,
    source_bundle_id TEXT,
    is_pinned BOOLEAN NOT NULL DEFAULT 0,
    copied_at DATETIME NOT NULL
))"));
        db.execute(QStringLiteral("CREATE INDEX clipboard_items_on_copied_at ON clipboard_items (copied_at)"));
        // The CHECK on the primary key limits the table to a single row.
        db.execute(QStringLiteral("CREATE TABLE scratch_pad (\n"
                                  "    id INTEGER PRIMARY KEY CHECK (id = 1),\n"
                                  "    document_json TEXT NOT NULL,\n"
                                  "    updated_at DATETIME NOT NULL\n"
                                  ")"));
    });
    migrator.registerMigration(QStringLiteral("v5"), [](DatabaseConnection& db) { db.execute(QStringLiteral("DROP TABLE scratch_pad")); });
    migrator.registerMigration(QStringLiteral("v6"),
        [](DatabaseConnection& db) { db.execute(QStringLiteral("ALTER TABLE clipboard_items ADD COLUMN preview_checked_at DATETIME")); });
    migrator.registerMigration(QStringLiteral("v7"), [](DatabaseConnection& db) {
        db.execute(QStringLiteral("ALTER TABLE clipboard_items ADD COLUMN pin_order INTEGER"));
        // Numbers the existing pins from 0, the most recently copied first: pins copied at 9, 10
        // and 11 o'clock get 2, 1 and 0. Items that are not pinned keep a NULL pin_order.
        const auto pinned = db.query(QStringLiteral("SELECT id FROM clipboard_items WHERE is_pinned = 1 ORDER BY copied_at DESC, id DESC"));
        qint64 position = 0;
        for (const DatabaseRow& row : pinned)
            db.execute(
                QStringLiteral("UPDATE clipboard_items SET pin_order = ? WHERE id = ?"), { position++, row.integer(QStringLiteral("id")) });
    });
    migrator.registerMigration(QStringLiteral("v8"),
        [](DatabaseConnection& db) { db.execute(QStringLiteral("ALTER TABLE clipboard_items ADD COLUMN edited_at DATETIME")); });
    migrator.registerMigration(QStringLiteral("v9"), [](DatabaseConnection& db) {
        // Item to full-text row id, so one item is replaced or removed by rowid
        // instead of a scan of the unindexed item columns. Filled from the rows
        // already indexed, so an existing index is kept as it is.
        db.execute(QStringLiteral("CREATE TABLE search_item_rows (\n"
                                  "    item_kind TEXT NOT NULL,\n"
                                  "    item_id TEXT NOT NULL,\n"
                                  "    index_rowid INTEGER NOT NULL,\n"
                                  "    PRIMARY KEY (item_kind, item_id, index_rowid)\n"
                                  ") WITHOUT ROWID"));
        // The map's columns are NOT NULL, so a single index row without kind or id would make the
        // whole insert fail if it were not filtered out. An item indexed twice keeps both rows,
        // because the row id is part of the key.
        db.execute(QStringLiteral("INSERT INTO search_item_rows (item_kind, item_id, index_rowid)\n"
                                  "SELECT item_kind, item_id, rowid FROM search_index\n"
                                  "WHERE item_kind IS NOT NULL AND item_id IS NOT NULL"));
    });
    migrator.registerMigration(QStringLiteral("v10"), [](DatabaseConnection& db) {
        // The hash of each row's values, so a pass over unchanged items
        // compares hashes instead of reading every full-text row. Filled for
        // the rows already indexed; a row left without one is compared by its
        // values.
        db.execute(QStringLiteral("ALTER TABLE search_item_rows ADD COLUMN content_hash INTEGER"));
        // Both tables have item_kind and item_id, hence the aliases for the map's own pair.
        // Columns 0 to 2 are the key of the map row, and 3 to 10 are the eight values of the index
        // row.
        const auto rows = db.query(QStringLiteral("SELECT r.item_kind AS map_kind, r.item_id AS map_id, r.index_rowid, s.item_kind, "
                                                  "s.item_id, s.title, s.body, s.container, s.date_start, s.date_end, s.updated_at\n"
                                                  "FROM search_item_rows r JOIN search_index s ON s.rowid = r.index_rowid"));
        for (const DatabaseRow& row : rows) {
            QList<SqlValue> values;
            values.reserve(8);
            // The bounds follow the SELECT list above, so a column added or moved there has to be
            // matched here.
            for (int column = 3; column <= 10; ++column)
                values.append(row.at(column));
            db.execute(QStringLiteral("UPDATE search_item_rows SET content_hash = ?\n"
                                      "WHERE item_kind = ? AND item_id = ? AND index_rowid = ?"),
                { SearchIndexStore::contentHash(values), row.at(0), row.at(1), row.at(2) });
        }
    });
    migrator.registerMigration(QStringLiteral("v11"), [](DatabaseConnection& db) {
        // Per item kind, what the kind's documents were made from at the end
        // of its last complete full pass (see SearchIndexStore::passStamp). A
        // migration that empties or remakes the index must empty this too.
        db.execute(QStringLiteral("CREATE TABLE search_pass_stamps (\n"
                                  "    item_kind TEXT PRIMARY KEY,\n"
                                  "    stamp BLOB NOT NULL\n"
                                  ") WITHOUT ROWID"));
    });
    return migrator;
}

} // namespace

// Private, and called with a pool that has already been migrated. Each database gets one link
// signal, which its stores fetch through linkChanges().
AppDatabase::AppDatabase(std::shared_ptr<DatabasePool> writer)
    : m_writer(std::move(writer))
    , m_linkChanges(std::make_shared<ChangeSignal>())
{ }

QString AppDatabase::defaultDatabasePath()
{
    return Paths::databaseFile();
}

QString AppDatabase::openFailureText(const QString& errorDescription)
{
    return QStringLiteral("Failed to open the local database: ") + errorDescription;
}

const DatabaseMigrator& AppDatabase::migrations()
{
    // Built on the first call and shared from then on; C++ guarantees that concurrent first calls
    // construct it once.
    static const DatabaseMigrator migrator = makeMigrations();
    return migrator;
}

std::shared_ptr<AppDatabase> AppDatabase::open(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    QString error;
    if (!Paths::ensureDirectory(folder, 0700, &error))
        throw DatabaseError(SQLITE_CANTOPEN, error);
    // Applied whatever mode the folder had before, so one that already existed with wider access
    // is narrowed before the file is created in it.
    setMode(folder, 0700);

    // Create the file ourselves so it is never readable by others, not even
    // for the moment before its mode is set; SQLite gives its WAL companions
    // the mode of the main file. An existing file is never opened here: a
    // descriptor closed outside SQLite would drop the locks of any connection
    // of this process to it.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // The descriptor only served to create the file and is closed before SQLite opens it; an empty
    // file counts as a new database. EEXIST is the normal case on later starts and passes through,
    // while any other error stops here.
    if (fd >= 0)
        ::close(fd);
    else if (errno != EEXIST)
        fileError(QStringLiteral("Could not open"), path);

    std::shared_ptr<DatabasePool> pool = DatabasePool::openFile(path);
    migrations().migrate(*pool);
    // Runs after the migration, when SQLite may have created the companion files, and also narrows
    // an older main file with wider access. A companion may be missing, and chmod on it would
    // throw, hence the check.
    for (const QString& file : { path, path + QStringLiteral("-wal"), path + QStringLiteral("-shm") }) {
        if (QFileInfo::exists(file))
            setMode(file, 0600);
    }
    // make_shared cannot reach the private constructor, so the object is created with new here and
    // in inMemory.
    return std::shared_ptr<AppDatabase>(new AppDatabase(std::move(pool)));
}

std::shared_ptr<AppDatabase> AppDatabase::inMemory()
{
    std::shared_ptr<DatabasePool> pool = DatabasePool::openInMemory();
    migrations().migrate(*pool);
    return std::shared_ptr<AppDatabase>(new AppDatabase(std::move(pool)));
}

} // namespace vantle
