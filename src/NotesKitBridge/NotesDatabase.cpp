/*
 * Wraps one SQLite connection and its prepared statements, turning SQLite result codes into
 * exceptions. A query prepares and binds in its constructor, advances with next() and finalizes in
 * its destructor; column values may be read only after next() has returned true. Failures after
 * opening pass through one function that picks the exception type from the connection's error
 * code.
 */
#include "NotesKitBridge/NotesDatabase_p.h"

#include <sqlite3.h>

#include <stdexcept>
#include <string>

namespace vantle::detail {

NotesDatabase::NotesDatabase(const QString& path, bool readOnly, bool create)
{
    int flags = SQLITE_OPEN_FULLMUTEX | (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
    if (create && !readOnly)
        flags |= SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_handle, flags, nullptr) != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails. Its message is copied before the
        // close frees it, and the close is done here because the destructor does not run when a
        // constructor throws.
        const std::string message = m_handle ? sqlite3_errmsg(m_handle) : "cannot open the notes library";
        sqlite3_close(m_handle);
        m_handle = nullptr;
        throw std::runtime_error(message);
    }
    sqlite3_busy_timeout(m_handle, 5000);
}

void NotesDatabase::setBusyTimeout(int milliseconds)
{
    sqlite3_busy_timeout(m_handle, milliseconds);
}

NotesDatabase::~NotesDatabase()
{
    // sqlite3_close refuses while statements are unfinalized, so each Query must be destroyed
    // before its database.
    sqlite3_close(m_handle);
}

namespace {

[[noreturn]] void throwFor(sqlite3* handle, const std::string& message)
{
    // The low byte is the primary code, so extended variants are matched as well: 517, a form of
    // busy, gives 5, which is SQLITE_BUSY.
    const int code = sqlite3_errcode(handle) & 0xff;
    if (code == SQLITE_READONLY)
        throw ReadOnlyDatabaseError(message);
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
        throw BusyDatabaseError(message);
    throw std::runtime_error(message);
}

} // namespace

void NotesDatabase::fail() const
{
    throwFor(m_handle, sqlite3_errmsg(m_handle));
}

void NotesDatabase::exec(const char* sql)
{
    char* message = nullptr;
    if (sqlite3_exec(m_handle, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : sqlite3_errmsg(m_handle);
        // The message belongs to SQLite's allocator and is freed only after being copied, since
        // throwFor does not return.
        sqlite3_free(message);
        throwFor(m_handle, text);
    }
}

qint64 NotesDatabase::run(const char* sql, const QList<QVariant>& values)
{
    Query query(*this, sql, values);
    while (query.next()) { }
    // This value belongs to the connection: after an update or delete it is still the rowid of an
    // earlier insert, or 0 if there was none.
    return sqlite3_last_insert_rowid(m_handle);
}

bool NotesDatabase::hasTable(const char* name)
{
    Query query(*this, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", { QString::fromUtf8(name) });
    return query.next();
}

NotesDatabase::Query::Query(NotesDatabase& db, const char* sql, const QList<QVariant>& values)
    : m_db(db)
{
    if (sqlite3_prepare_v2(db.m_handle, sql, -1, &m_statement, nullptr) != SQLITE_OK)
        db.fail();
    // SQLite numbers parameters from 1, not 0.
    int index = 1;
    for (const QVariant& value : values) {
        int result = SQLITE_OK;
        if (!value.isValid() || value.isNull()) {
            result = sqlite3_bind_null(m_statement, index);
        } else if (value.typeId() == QMetaType::QByteArray) {
            const QByteArray bytes = value.toByteArray();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because this local
            // array is gone before the statement is stepped.
            result = sqlite3_bind_blob(m_statement, index, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        } else if (value.typeId() == QMetaType::QString) {
            const QByteArray utf8 = value.toString().toUtf8();
            result = sqlite3_bind_text(m_statement, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
        } else if (value.typeId() == QMetaType::Double) {
            result = sqlite3_bind_double(m_statement, index, value.toDouble());
        } else {
            result = sqlite3_bind_int64(m_statement, index, value.toLongLong());
        }
        if (result != SQLITE_OK) {
            sqlite3_finalize(m_statement);
            m_statement = nullptr;
            db.fail();
        }
        ++index;
    }
}

NotesDatabase::Query::~Query()
{
    sqlite3_finalize(m_statement);
}

bool NotesDatabase::Query::next()
{
    // Stop at false: another step after SQLITE_DONE can run the statement again.
    const int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW)
        return true;
    if (result == SQLITE_DONE)
        return false;
    m_db.fail();
}

bool NotesDatabase::Query::isNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

QVariant NotesDatabase::Query::value(int column) const
{
    // Goes by the type of the stored value, not the column's declared type. A NULL falls to the
    // default and yields an invalid QVariant.
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return QVariant::fromValue<qint64>(sqlite3_column_int64(m_statement, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_statement, column);
    case SQLITE_TEXT:
        return text(column);
    case SQLITE_BLOB: {
        const void* data = sqlite3_column_blob(m_statement, column);
        return QByteArray(static_cast<const char*>(data), sqlite3_column_bytes(m_statement, column));
    }
    default:
        return {};
    }
}

std::optional<qint64> NotesDatabase::Query::integer(int column) const
{
    // SQLite reads NULL as 0, so the check keeps the two apart.
    if (isNull(column))
        return std::nullopt;
    return sqlite3_column_int64(m_statement, column);
}

QString NotesDatabase::Query::text(int column) const
{
    // The text pointer is fetched before the byte count because the fetch may convert the value
    // and change its length.
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return data ? QString::fromUtf8(data, sqlite3_column_bytes(m_statement, column)) : QString();
}

} // namespace vantle::detail
