/*
 * Wraps one prepared statement: it is compiled on construction, given its parameters, stepped row
 * by row, and finalized on destruction. The column readers work on the current row, so they need a
 * next() that has returned true. SQLite errors from compiling, binding and stepping go through
 * fail(), which throws with the connection's message.
 */
#include "NotesStoreReader/SQLiteStatement.h"

#include "NotesStoreReader/NoteStoreError.h"

#include <sqlite3.h>

namespace vantle {

SQLiteStatement::SQLiteStatement(sqlite3* db, const char* sql)
    : m_db(db)
{
    // SQL that holds no statement, such as a lone comment, compiles with SQLITE_OK but leaves the
    // pointer null.
    if (sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr) != SQLITE_OK || !m_statement)
        fail();
}

SQLiteStatement::~SQLiteStatement()
{
    sqlite3_finalize(m_statement);
}

void SQLiteStatement::fail() const
{
    // The message describes the connection's latest call, so it has to be read before another one.
    throw NoteStoreError::sqlite(QString::fromUtf8(sqlite3_errmsg(m_db)));
}

void SQLiteStatement::bind(int index, qint64 value)
{
    if (sqlite3_bind_int64(m_statement, index, value) != SQLITE_OK)
        fail();
}

void SQLiteStatement::bind(int index, double value)
{
    if (sqlite3_bind_double(m_statement, index, value) != SQLITE_OK)
        fail();
}

void SQLiteStatement::bind(int index, const QString& value)
{
    const QByteArray utf8 = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the text, since utf8 is gone when this returns.
    if (sqlite3_bind_text(m_statement, index, utf8.constData(), -1, SQLITE_TRANSIENT) != SQLITE_OK)
        fail();
}

bool SQLiteStatement::next()
{
    const int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW)
        return true;
    if (result == SQLITE_DONE)
        return false;
    fail();
}

bool SQLiteStatement::isNull(int column) const
{
    // Asked before a value is read, because a conversion would leave the column type undefined.
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

std::optional<qint64> SQLiteStatement::int64(int column) const
{
    if (isNull(column))
        return std::nullopt;
    return sqlite3_column_int64(m_statement, column);
}

std::optional<double> SQLiteStatement::real(int column) const
{
    if (isNull(column))
        return std::nullopt;
    return sqlite3_column_double(m_statement, column);
}

std::optional<QString> SQLiteStatement::text(int column) const
{
    if (isNull(column))
        return std::nullopt;
    const auto* text = sqlite3_column_text(m_statement, column);
    if (!text)
        return std::nullopt;
    // The byte count is asked for after the text, so it counts the UTF-8 form.
    return QString::fromUtf8(reinterpret_cast<const char*>(text), sqlite3_column_bytes(m_statement, column));
}

std::optional<QByteArray> SQLiteStatement::blob(int column) const
{
    if (isNull(column))
        return std::nullopt;
    const void* data = sqlite3_column_blob(m_statement, column);
    const int size = sqlite3_column_bytes(m_statement, column);
    // SQLite returns a null pointer for a zero-length blob; it becomes an empty array, distinct
    // from the nothing returned for SQL NULL.
    if (!data || size <= 0)
        return QByteArray();
    return QByteArray(static_cast<const char*>(data), size);
}

} // namespace vantle
