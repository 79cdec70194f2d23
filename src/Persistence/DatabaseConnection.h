#pragma once

#include "Persistence/DatabaseRow.h"
#include "Persistence/SqlValue.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace vantle {

// One SQLite connection. Not thread-safe: the pool hands a connection to one
// job at a time. Prepared statements are cached by their SQL text.
class DatabaseConnection
{
public:
    enum class Role { Writer, Reader, Memory };
    using Trace = std::function<void(const QString& sql)>;

    // Opens with foreign keys on and the busy time-out set; a writer also
    // switches the file to write-ahead logging, a reader refuses writes.
    DatabaseConnection(const QString& path, Role role, int busyTimeoutMs);
    ~DatabaseConnection();
    DatabaseConnection(const DatabaseConnection&) = delete;
    DatabaseConnection& operator=(const DatabaseConnection&) = delete;

    // Runs one statement with positional arguments, discarding any rows.
    void execute(const QString& sql, const QList<SqlValue>& arguments = {});
    // Runs one statement and returns its rows.
    [[nodiscard]] std::vector<DatabaseRow> query(const QString& sql, const QList<SqlValue>& arguments = {});
    // Runs one statement and hands each row to `sink` as it comes, for
    // results too large to gather first.
    void forEach(const QString& sql, const QList<SqlValue>& arguments, const std::function<void(const DatabaseRow&)>& sink);
    [[nodiscard]] std::optional<DatabaseRow> queryOne(const QString& sql, const QList<SqlValue>& arguments = {});
    // Runs several statements without arguments (schema scripts).
    void executeScript(const QString& sql);

    // Rows changed by the last INSERT, UPDATE or DELETE.
    [[nodiscard]] int changes() const;
    [[nodiscard]] qint64 lastInsertRowId() const;
    [[nodiscard]] bool isInTransaction() const;
    [[nodiscard]] Role role() const { return m_role; }

    // Called with the text of every statement before it runs (tests count them).
    void setTrace(Trace trace) { m_trace = std::move(trace); }

    [[nodiscard]] sqlite3* handle() const { return m_db; }

private:
    sqlite3_stmt* prepare(const QString& sql);
    void bind(sqlite3_stmt* statement, const QList<SqlValue>& arguments);
    template<class RowSink> void run(const QString& sql, const QList<SqlValue>& arguments, RowSink&& sink);
    [[noreturn]] void fail(int code) const;
    void close();

    sqlite3* m_db = nullptr;
    Role m_role;
    QHash<QString, sqlite3_stmt*> m_statements;
    Trace m_trace;
};

} // namespace vantle
