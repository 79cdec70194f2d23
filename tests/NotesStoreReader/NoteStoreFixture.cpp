/*
 * Builds a small SQLite notes database on disk for a test to read back. The constructor creates
 * the tables and fills in the entity and metadata rows. The add methods turn an account, folder,
 * note or attachment into a column map and pass it to insertObject, which hands out keys from one
 * shared counter and leaves out columns this store lacks. Bound statements go through run and
 * plain SQL through exec; both throw std::runtime_error on failure. The destructor closes the
 * connection, so tests end the fixture's scope before they open a reader.
 */
#include "NoteStoreFixture.h"

#include "GzipFixtures.h"

#include "NoteStoreProto.pb.h"

#include <sqlite3.h>

#include <stdexcept>

namespace vantle::test {

namespace {

// Also the column order of the created table. No types or keys are declared there, so SQLite
// stores a value as it was bound and does not enforce a unique Z_PK; insertObject has to keep the
// keys apart.
const QStringList allColumns {
    QStringLiteral("Z_PK"), QStringLiteral("Z_ENT"), QStringLiteral("ZMARKEDFORDELETION"), QStringLiteral("ZIDENTIFIER"),
    QStringLiteral("ZNAME"), QStringLiteral("ZTITLE2"), QStringLiteral("ZOWNER"), QStringLiteral("ZPARENT"), QStringLiteral("ZFOLDERTYPE"),
    QStringLiteral("ZTITLE1"), QStringLiteral("ZSNIPPET"), QStringLiteral("ZFOLDER"), QStringLiteral("ZACCOUNT7"),
    QStringLiteral("ZCREATIONDATE3"), QStringLiteral("ZMODIFICATIONDATE1"), QStringLiteral("ZISPINNED"),
    QStringLiteral("ZISPASSWORDPROTECTED"), QStringLiteral("ZNOTEDATA"), QStringLiteral("ZNOTE"), QStringLiteral("ZTYPEUTI"),
    QStringLiteral("ZALTTEXT"), QStringLiteral("ZMERGEABLEDATA1"), QStringLiteral("ZMERGEABLEPREFERREDVIEWSIZE"),
    QStringLiteral("ZEXTRACOLUMN"), // the reader must ignore columns it does not know
};

void check(sqlite3* db, int result)
{
    if (result != SQLITE_OK && result != SQLITE_DONE && result != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(db));
}

void bindValue(sqlite3* db, sqlite3_stmt* statement, int index, const QVariant& value)
{
    // Qt 6 calls a variant null when it holds no value, not when it holds an empty one. An empty
    // QByteArray therefore reaches the blob branch and is stored as a zero-length blob, which the
    // "empty body" test case relies on.
    if (value.isNull()) {
        check(db, sqlite3_bind_null(statement, index));
    } else if (value.typeId() == QMetaType::QByteArray) {
        const QByteArray bytes = value.toByteArray();
        // SQLITE_TRANSIENT makes SQLite copy the bytes at once; the local array is gone before the
        // statement is stepped.
        check(db, sqlite3_bind_blob(statement, index, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT));
    } else if (value.typeId() == QMetaType::Double) {
        check(db, sqlite3_bind_double(statement, index, value.toDouble()));
    } else if (value.typeId() == QMetaType::QString) {
        const QByteArray utf8 = value.toString().toUtf8();
        check(db, sqlite3_bind_text(statement, index, utf8.constData(), -1, SQLITE_TRANSIENT));
    } else {
        // Values of type int, bool and qint64 end here. Doubles have to be caught earlier, or a
        // date such as 86400.5 would lose its fraction.
        check(db, sqlite3_bind_int64(statement, index, value.toLongLong()));
    }
}

void run(sqlite3* db, const QString& sql, const QVariantList& values = {})
{
    sqlite3_stmt* statement = nullptr;
    check(db, sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr));
    for (int i = 0; i < values.size(); ++i)
        bindValue(db, statement, i + 1, values[i]);
    const int result = sqlite3_step(statement);
    // Finalizing before the check frees the statement even when the step failed; the connection
    // still holds the error text that check reports.
    sqlite3_finalize(statement);
    check(db, result);
}

// Keeps the value's own type inside the variant, so bindValue picks the matching branch; an empty
// optional becomes an invalid variant and thus NULL.
template<class T> QVariant optional(const std::optional<T>& value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

} // namespace

NoteStoreFixture::NoteStoreFixture(const QString& path, const Options& options)
{
    if (sqlite3_open(path.toUtf8().constData(), &m_db) != SQLITE_OK)
        throw std::runtime_error("cannot create the fixture store");
    // Fixtures are throwaway files: no need to wait for the disk.
    exec(QStringLiteral("PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY"));
    // m_columns has to be complete before the CREATE TABLE below, and insertObject later filters
    // its rows against the same list.
    for (const QString& column : allColumns) {
        if (!options.droppedColumns.contains(column))
            m_columns << column;
    }
    exec(QStringLiteral("CREATE TABLE Z_PRIMARYKEY (Z_ENT INTEGER PRIMARY KEY, Z_NAME VARCHAR, Z_SUPER INTEGER, Z_MAX INTEGER)"));
    exec(QStringLiteral("CREATE TABLE Z_METADATA (Z_VERSION INTEGER PRIMARY KEY, Z_UUID VARCHAR(255), Z_PLIST BLOB)"));
    exec(QStringLiteral("CREATE TABLE ZICCLOUDSYNCINGOBJECT (") + m_columns.join(QStringLiteral(", ")) + u')');
    exec(QStringLiteral("CREATE TABLE ZICNOTEDATA (Z_PK INTEGER PRIMARY KEY, ZNOTE INTEGER, ZDATA BLOB)"));
    exec(QStringLiteral(
        "CREATE TABLE ZICCLOUDSTATE (Z_PK INTEGER PRIMARY KEY, ZCURRENTLOCALVERSION INTEGER, ZLATESTVERSIONSYNCEDTOCLOUD INTEGER, "
        "ZLOCALVERSIONDATE TIMESTAMP)"));
    const std::pair<qint64, QString> entities[] = {
        { attachmentEntity, QStringLiteral("ICAttachment") },
        { folderEntity, QStringLiteral("ICFolder") },
        { noteEntity, QStringLiteral("ICNote") },
        { accountEntity, QStringLiteral("ICAccount") },
        { 3, QStringLiteral("ICInlineAttachment") },
    };
    // Z_ENT is the rowid of this table, so a scan in rowid order meets these rows as 3, 5, 7, 11,
    // 14 and not in the order listed.
    for (const auto& [number, name] : entities) {
        if (!options.droppedEntities.contains(name))
            run(m_db, QStringLiteral("INSERT INTO Z_PRIMARYKEY (Z_ENT, Z_NAME) VALUES (?, ?)"), { number, name });
    }
    run(m_db, QStringLiteral("INSERT INTO Z_METADATA (Z_VERSION, Z_UUID) VALUES (1, ?)"), { options.uuid });
}

NoteStoreFixture::~NoteStoreFixture()
{
    sqlite3_close(m_db);
}

void NoteStoreFixture::exec(const QString& sql)
{
    char* message = nullptr;
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "sqlite3_exec failed";
        sqlite3_free(message);
        throw std::runtime_error(text);
    }
}

qint64 NoteStoreFixture::insertObject(const QVariantMap& columns)
{
    QVariantMap row = columns;
    if (!row.contains(QStringLiteral("Z_PK")))
        row.insert(QStringLiteral("Z_PK"), m_nextKey);
    // A caller who passes a null variant keeps the NULL, because the map then contains the column;
    // 0 is filled in when the column is left out.
    if (!row.contains(QStringLiteral("ZMARKEDFORDELETION")))
        row.insert(QStringLiteral("ZMARKEDFORDELETION"), 0);
    const qint64 key = row.value(QStringLiteral("Z_PK")).toLongLong();
    // After an explicit key of 500 the next row gets 501; an explicit key below the counter leaves
    // it unchanged.
    m_nextKey = std::max(m_nextKey, key + 1);
    QStringList names;
    QStringList marks;
    QVariantList values;
    // The three lists grow together, so a name, its mark and its value share one position. A name
    // outside m_columns is skipped without an error, a misspelt one included.
    for (auto it = row.cbegin(); it != row.cend(); ++it) {
        if (!m_columns.contains(it.key()))
            continue; // a column this variant dropped
        names << it.key();
        marks << QStringLiteral("?");
        values << it.value();
    }
    run(m_db, QStringLiteral("INSERT INTO ZICCLOUDSYNCINGOBJECT (%1) VALUES (%2)").arg(names.join(u','), marks.join(u',')), values);
    return key;
}

qint64 NoteStoreFixture::addAccount(const std::optional<QString>& name, const QString& identifier)
{
    return insertObject({ { QStringLiteral("Z_ENT"), accountEntity }, { QStringLiteral("ZNAME"), optional(name) },
        { QStringLiteral("ZIDENTIFIER"), identifier } });
}

qint64 NoteStoreFixture::addFolder(
    const std::optional<QString>& name, std::optional<qint64> account, std::optional<qint64> parent, std::optional<qint64> folderType)
{
    return insertObject({ { QStringLiteral("Z_ENT"), folderEntity }, { QStringLiteral("ZTITLE2"), optional(name) },
        { QStringLiteral("ZOWNER"), optional(account) }, { QStringLiteral("ZPARENT"), optional(parent) },
        { QStringLiteral("ZFOLDERTYPE"), optional(folderType) } });
}

qint64 NoteStoreFixture::addNote(const Note& note)
{
    std::optional<qint64> bodyKey;
    if (note.body) {
        run(m_db, QStringLiteral("INSERT INTO ZICNOTEDATA (ZDATA) VALUES (?)"), { *note.body });
        // Z_PK of ZICNOTEDATA is its rowid, so this is the key to store in ZNOTEDATA. It has to be
        // read before insertObject adds another row on the same connection.
        bodyKey = sqlite3_last_insert_rowid(m_db);
    }
    return insertObject({ { QStringLiteral("Z_ENT"), noteEntity }, { QStringLiteral("ZTITLE1"), note.title },
        { QStringLiteral("ZSNIPPET"), optional(note.snippet) }, { QStringLiteral("ZFOLDER"), optional(note.folder) },
        { QStringLiteral("ZACCOUNT7"), optional(note.account) }, { QStringLiteral("ZCREATIONDATE3"), optional(note.created) },
        { QStringLiteral("ZMODIFICATIONDATE1"), optional(note.modified) }, { QStringLiteral("ZISPINNED"), note.pinned ? 1 : 0 },
        { QStringLiteral("ZISPASSWORDPROTECTED"), note.locked ? 1 : 0 }, { QStringLiteral("ZNOTEDATA"), optional(bodyKey) } });
}

qint64 NoteStoreFixture::addAttachment(const Attachment& attachment)
{
    return insertObject({ { QStringLiteral("Z_ENT"), attachmentEntity }, { QStringLiteral("ZNOTE"), attachment.note },
        { QStringLiteral("ZIDENTIFIER"), attachment.identifier }, { QStringLiteral("ZTYPEUTI"), optional(attachment.typeUTI) },
        { QStringLiteral("ZALTTEXT"), optional(attachment.altText) },
        { QStringLiteral("ZMERGEABLEDATA1"), optional(attachment.mergeableData) },
        { QStringLiteral("ZMERGEABLEPREFERREDVIEWSIZE"), optional(attachment.viewSize) } });
}

void NoteStoreFixture::addCloudState(qint64 currentVersion, qint64 syncedVersion, double localVersionDate)
{
    run(m_db,
        QStringLiteral("INSERT INTO ZICCLOUDSTATE (ZCURRENTLOCALVERSION, ZLATESTVERSIONSYNCEDTOCLOUD, ZLOCALVERSIONDATE) VALUES (?, ?, ?)"),
        { currentVersion, syncedVersion, localVersionDate });
}

QByteArray NoteStoreFixture::storedBody(const NoteStoreProto& body)
{
    std::string bytes;
    body.SerializeToString(&bytes);
    return gzip(QByteArray::fromStdString(bytes));
}

} // namespace vantle::test
