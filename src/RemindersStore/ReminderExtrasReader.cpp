/*
 * Collects flags, tags and parents of reminders by reading every SQLite store in a folder, without
 * writing to them. For each matching file, extras opens a Connection and passes it to storeExtras,
 * which checks the columns it needs, reads the reminders and then attaches the names found by
 * hashtags. Row numbers link tags to reminders inside one store; the result is keyed by the
 * reminder's UUID, which also holds across stores. Folder, SQLite and schema errors are thrown as
 * ReminderStoreError and end the whole read, so a caller never gets a partial result.
 */
#include "RemindersStore/ReminderExtrasReader.h"

#include "RemindersStore/ReminderStoreError.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QUuid>

#include <sqlite3.h>

#include <algorithm>
#include <utility>

namespace vantle {

namespace {

using Kind = ReminderStoreError::Kind;

// Owns one read-only SQLite handle from construction to destruction and turns SQLite's error codes
// into exceptions.
class Connection
{
public:
    explicit Connection(const QString& path)
    {
        // '%', '?' and '#' mean something in a URI; in a file or folder name
        // they are just characters, so they go in percent-encoded.
        QByteArray name = path.toUtf8();
        // The percent sign must go first: done last, it would encode those just written, and "?"
        // would end up as "%253F" instead of "%3F".
        name.replace('%', "%25").replace('?', "%3F").replace('#', "%23");
        const QByteArray uri = "file:" + name + "?mode=ro";
        sqlite3* handle = nullptr;
        // NOMUTEX drops SQLite's own locking, so a connection must not be used by two threads at
        // once.
        const int rc = sqlite3_open_v2(uri.constData(), &handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
        // SQLite usually hands out a handle even when opening fails. It is closed here because the
        // destructor doesn't run for a constructor that throws, and the message is copied first
        // because it belongs to the handle.
        if (rc != SQLITE_OK) {
            QString message = QStringLiteral("unable to open database");
            if (handle) {
                message = QString::fromUtf8(sqlite3_errmsg(handle));
                sqlite3_close(handle);
            }
            throw ReminderStoreError(Kind::cannotOpen, message);
        }
        // Waits up to 5000 ms for another connection's lock before a statement fails as busy.
        sqlite3_busy_timeout(handle, 5000);
        m_handle = handle;
    }
    // sqlite3_close refuses to close while a statement is still open, so statements must be
    // finalized before this runs.
    ~Connection() { sqlite3_close(m_handle); }
    // A copy would close the same handle a second time.
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    [[noreturn]] void fail(sqlite3_stmt* statement) const
    {
        // Copied before finalizing, which can change the connection's error text. The statement
        // may be null, as after a failed prepare; finalizing null does nothing.
        const QString message = QString::fromUtf8(sqlite3_errmsg(m_handle));
        sqlite3_finalize(statement);
        throw ReminderStoreError(Kind::sqlite, message);
    }

    // Runs `sql`, calling `row` for each row; every path finalizes.
    template<class Row> void each(const QString& sql, Row row) const
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_handle, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
            fail(statement);
        int rc = SQLITE_ROW;
        // What SQLite returns for a column lasts only until the next step, so row must copy text
        // and blobs that it wants to keep.
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
            row(statement);
        // Ending on anything but SQLITE_DONE means that rows may be missing, so it counts as an
        // error and not as a short result.
        if (rc != SQLITE_DONE)
            fail(statement);
        sqlite3_finalize(statement);
    }

    // The table name goes into the SQL text as it is, so it must be a plain name without quotes. A
    // table that doesn't exist gives an empty set, not an error.
    [[nodiscard]] QSet<QString> columnNames(const QString& table) const
    {
        QSet<QString> names;
        each(QStringLiteral("SELECT name FROM pragma_table_info('") + table + QStringLiteral("')"), [&](sqlite3_stmt* s) {
            if (const auto* text = sqlite3_column_text(s, 0))
                names.insert(QString::fromUtf8(reinterpret_cast<const char*>(text)));
        });
        return names;
    }

private:
    sqlite3* m_handle = nullptr;
};

// Reads a UUID stored as 16 raw bytes and gives it in upper case without braces. NULL, text or a
// blob of another length gives no identifier; a parent that the join didn't find comes out as NULL
// and so ends here.
std::optional<QString> identifierOf(sqlite3_stmt* statement, int column)
{
    if (sqlite3_column_type(statement, column) != SQLITE_BLOB || sqlite3_column_bytes(statement, column) != 16)
        return std::nullopt;
    const QByteArray bytes(static_cast<const char*>(sqlite3_column_blob(statement, column)), 16);
    return QUuid::fromRfc4122(bytes).toString(QUuid::WithoutBraces).toUpper();
}

// Pairs of a reminder's row number and a tag name, in the order of the tags' rows. A store that
// doesn't list the hashtag entity has no tags, which is not an error.
QList<std::pair<qint64, QString>> hashtags(const Connection& db)
{
    QList<std::pair<qint64, QString>> result;
    // The entity's number is looked up in each store rather than written into the code; it picks
    // the hashtag rows out of a table that has a Z_ENT column to tell its rows apart.
    std::optional<qint64> entity;
    db.each(QStringLiteral("SELECT Z_ENT FROM Z_PRIMARYKEY WHERE Z_NAME = 'REMCDHashtag'"),
        [&](sqlite3_stmt* s) { entity = sqlite3_column_int64(s, 0); });
    if (!entity)
        return result;
    const QSet<QString> objects = db.columnNames(QStringLiteral("ZREMCDOBJECT"));
    const QSet<QString> labels = db.columnNames(QStringLiteral("ZREMCDHASHTAGLABEL"));
    const QSet<QString> neededObjects { QStringLiteral("Z_PK"), QStringLiteral("Z_ENT"), QStringLiteral("ZHASHTAGLABEL"),
        QStringLiteral("ZMARKEDFORDELETION") };
    const QSet<QString> neededLabels { QStringLiteral("Z_PK"), QStringLiteral("ZNAME") };
    // Tests that all needed names are present. A missing table has no columns, so it fails here as
    // well.
    if (!objects.contains(neededObjects) || !labels.contains(neededLabels))
        throw ReminderStoreError(Kind::schemaMismatch, QStringLiteral("hashtag tables changed"));

    // The whole name: a trailing line feed must not slip past the end anchor.
    static const QRegularExpression linkColumn(QRegularExpression::anchoredPattern(QStringLiteral("ZREMINDER[0-9]*")));
    QStringList candidates;
    for (const QString& name : objects) {
        if (linkColumn.match(name).hasMatch())
            candidates << name;
    }
    // A QSet has no fixed order. Sorting makes a tie come out the same each time, as only a higher
    // count replaces the best: with counts 0, 12 and 12 the second column wins.
    std::sort(candidates.begin(), candidates.end());
    QString best;
    qint64 bestCount = 0;
    for (const QString& column : candidates) {
        qint64 count = 0;
        // COUNT of a column skips NULLs, so the column that is filled in for most hashtag rows is
        // taken as the link to the reminder.
        db.each(QStringLiteral("SELECT COUNT(%1) FROM ZREMCDOBJECT WHERE Z_ENT = %2").arg(column).arg(*entity),
            [&](sqlite3_stmt* s) { count = sqlite3_column_int64(s, 0); });
        if (count > bestCount) {
            best = column;
            bestCount = count;
        }
    }
    // Either no column fits the pattern or none holds a value, so no tag can be linked.
    if (best.isEmpty())
        return result;
    const QString sql = QStringLiteral("SELECT h.%1, l.ZNAME\n"
                                       "FROM ZREMCDOBJECT h JOIN ZREMCDHASHTAGLABEL l ON l.Z_PK = h.ZHASHTAGLABEL\n"
                                       "WHERE h.Z_ENT = %2 AND h.ZMARKEDFORDELETION = 0 AND h.%1 IS NOT NULL\n"
                                       "ORDER BY h.Z_PK")
                            .arg(best)
                            .arg(*entity);
    // Labels without a name are passed over, so no empty tag reaches the result.
    db.each(sql, [&](sqlite3_stmt* s) {
        const auto* text = sqlite3_column_text(s, 1);
        if (!text)
            return;
        const QString name = QString::fromUtf8(reinterpret_cast<const char*>(text));
        if (!name.isEmpty())
            result.append({ sqlite3_column_int64(s, 0), name });
    });
    return result;
}

QHash<QString, ReminderExtras> storeExtras(const Connection& db)
{
    QHash<QString, ReminderExtras> result;
    const QSet<QString> columns = db.columnNames(QStringLiteral("ZREMCDREMINDER"));
    // No columns means that the table isn't there: such a store adds nothing. A table that exists
    // but lacks some of the columns is an error, and the message names all that are missing.
    if (columns.isEmpty())
        return result;
    static const QStringList required { QStringLiteral("ZFLAGGED"), QStringLiteral("ZIDENTIFIER"), QStringLiteral("ZMARKEDFORDELETION"),
        QStringLiteral("ZPARENTREMINDER"), QStringLiteral("Z_PK") };
    QStringList missing;
    for (const QString& name : required) {
        if (!columns.contains(name))
            missing << name;
    }
    std::sort(missing.begin(), missing.end());
    if (!missing.isEmpty())
        throw ReminderStoreError(Kind::schemaMismatch, QStringLiteral("ZREMCDREMINDER lacks ") + missing.join(QStringLiteral(", ")));

    // Row number to UUID for each reminder read, also for those without flag or parent, since a
    // tag may still turn up for them. Row numbers mean nothing outside this store, so the map
    // stays local.
    QHash<qint64, QString> identifiers;
    db.each(QStringLiteral("SELECT r.Z_PK, r.ZIDENTIFIER, r.ZFLAGGED, p.ZIDENTIFIER\n"
                           "FROM ZREMCDREMINDER r\n"
                           "LEFT JOIN ZREMCDREMINDER p ON p.Z_PK = r.ZPARENTREMINDER AND p.ZMARKEDFORDELETION = 0\n"
                           "WHERE r.ZMARKEDFORDELETION = 0"),
        [&](sqlite3_stmt* s) {
            const std::optional<QString> id = identifierOf(s, 1);
            if (!id)
                return;
            identifiers.insert(sqlite3_column_int64(s, 0), *id);
            const bool flagged = sqlite3_column_int64(s, 2) != 0;
            const std::optional<QString> parent = identifierOf(s, 3);
            // Reminders with nothing to tell are left out; a caller should read a missing key as
            // no flag, no tags and no parent.
            if (flagged || parent)
                result.insert(*id, ReminderExtras { flagged, {}, parent });
        });
    // Needs the identifiers filled above. A tag whose reminder is deleted or has no usable UUID
    // finds no entry and is dropped. The lookup in result creates the entry for a reminder that
    // has only tags.
    for (const auto& [row, name] : hashtags(db)) {
        const auto it = identifiers.constFind(row);
        if (it != identifiers.cend())
            result[*it].tags << name;
    }
    return result;
}

} // namespace

ReminderExtrasReader::ReminderExtrasReader(QString storesDirectory)
    : m_storesDirectory(std::move(storesDirectory))
{ }

// Only builds the path under the user's home folder; whether it exists is tested in extras.
QString ReminderExtrasReader::defaultStoresDirectory()
{
    return QDir::home().filePath(QStringLiteral("Library/Group Containers/group.com.apple.reminders/Container_v1/Stores"));
}

QHash<QString, ReminderExtras> ReminderExtrasReader::extras() const
{
    const QDir folder(m_storesDirectory);
    // Tested first because listing a missing or unreadable folder just gives no entries, which
    // would look like stores without any extras.
    if (!QFileInfo(m_storesDirectory).isDir() || !QFileInfo(m_storesDirectory).isReadable())
        throw ReminderStoreError(
            Kind::cannotOpen, QStringLiteral("The folder “%1” doesn’t exist or can’t be read.").arg(m_storesDirectory));
    QHash<QString, ReminderExtras> result;
    const QStringList entries = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString& name : entries) {
        // The suffix is what follows the last dot, so "Data-1.sqlite" is read, while
        // "Data-1.sqlite-wal" has the suffix "sqlite-wal" and is skipped.
        if (!name.startsWith(QLatin1String("Data-")) || QFileInfo(name).suffix() != QLatin1String("sqlite"))
            continue;
        // Opened and closed within one round of the loop, so one store is open at a time.
        const Connection db(folder.filePath(name));
        const QHash<QString, ReminderExtras> store = storeExtras(db);
        // A UUID found in two stores keeps the entry of the store read later, as a whole; tags are
        // not merged.
        for (auto it = store.cbegin(); it != store.cend(); ++it)
            result.insert(it.key(), it.value());
    }
    return result;
}

} // namespace vantle
