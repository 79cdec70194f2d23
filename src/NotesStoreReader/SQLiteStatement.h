#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace vantle {

// One prepared statement, finalized when it goes out of scope, whatever the
// path. Failures throw NoteStoreError::sqlite with SQLite's message, read
// before the statement is finalized. Parameters count from 1, columns from 0.
class SQLiteStatement
{
public:
    SQLiteStatement(sqlite3* db, const char* sql);
    ~SQLiteStatement();
    SQLiteStatement(const SQLiteStatement&) = delete;
    SQLiteStatement& operator=(const SQLiteStatement&) = delete;

    void bind(int index, qint64 value);
    void bind(int index, double value);
    // Bound as UTF-8 and copied by SQLite.
    void bind(int index, const QString& value);

    // Steps once: true with a row to read, false when done.
    [[nodiscard]] bool next();

    [[nodiscard]] bool isNull(int column) const;
    [[nodiscard]] std::optional<qint64> int64(int column) const;
    [[nodiscard]] std::optional<double> real(int column) const;
    [[nodiscard]] std::optional<QString> text(int column) const;
    // A zero-length blob is an empty byte string, not NULL.
    [[nodiscard]] std::optional<QByteArray> blob(int column) const;

private:
    [[noreturn]] void fail() const;

    sqlite3* m_db;
    sqlite3_stmt* m_statement = nullptr;
};

} // namespace vantle
