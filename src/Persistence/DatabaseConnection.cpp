/*
 * Wraps one SQLite handle and turns its result codes into DatabaseError. The execute, query,
 * queryOne and forEach calls pass through run, which traces the text, gets a statement from
 * prepare, binds the arguments, steps to the end and turns rows into DatabaseRow values.
 * Statements are shared through a cache keyed by SQL text, so each use must leave its statement
 * reset for the next. Scripts bypass that path and the cache.
 */
#include "Persistence/DatabaseConnection.h"

#include "Persistence/DatabaseError.h"

#include <sqlite3.h>

namespace vantle {

namespace {

// Cached statements beyond this are finalised after use: the stores issue a
// few dozen fixed texts, while IN lists of varying length make one-off texts.
constexpr int kStatementCacheSize = 64;

// Ends one use of a statement on every way out of run, exceptions included. A cached statement
// left unreset could hold its read transaction open, and sqlite3_reset alone would keep the old
// bindings and their copied data.
struct StatementReset {
    sqlite3_stmt* statement;
    bool finalize;
    ~StatementReset()
    {
        if (finalize) {
            sqlite3_finalize(statement);
        } else {
            sqlite3_reset(statement);
            sqlite3_clear_bindings(statement);
        }
    }
};

} // namespace

DatabaseConnection::DatabaseConnection(const QString& path, Role role, int busyTimeoutMs)
    : m_role(role)
{
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    QByteArray name;
    if (role == Role::Memory) {
        flags |= SQLITE_OPEN_MEMORY;
        name = ":memory:";
    } else {
        // Without the create flag, opening a reader on a missing file fails instead of leaving an
        // empty database behind.
        if (role == Role::Writer)
            flags |= SQLITE_OPEN_CREATE;
        name = path.toUtf8();
    }
    const int rc = sqlite3_open_v2(name.constData(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite can return a handle even when opening fails. The message belongs to that handle,
        // so it is copied before the close; a null handle means SQLite could not allocate one.
        const QString message = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory");
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        throw DatabaseError(rc, message);
    }
    // From here on errors carry the detailed code, for example 2067 for a UNIQUE violation rather
    // than plain 19.
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, busyTimeoutMs);
    try {
        execute(QStringLiteral("PRAGMA foreign_keys = ON"));
        if (role == Role::Writer) {
            const auto mode = queryOne(QStringLiteral("PRAGMA journal_mode = WAL"));
            if (!mode || mode->at(0) != SqlValue(QStringLiteral("wal")))
                throw DatabaseError(SQLITE_ERROR, QStringLiteral("The database cannot use write-ahead logging"));
            // With WAL, NORMAL keeps the file consistent on power loss and
            // spares an fsync per commit.
            execute(QStringLiteral("PRAGMA synchronous = NORMAL"));
            // A log that has been copied back and starts over is cut to this
            // size, so one burst of writes does not leave a large file behind.
            static_cast<void>(queryOne(QStringLiteral("PRAGMA journal_size_limit = 16777216")));
        } else if (role == Role::Reader) {
            execute(QStringLiteral("PRAGMA query_only = ON"));
        }
    } catch (...) {
        close();
        throw;
    }
}

DatabaseConnection::~DatabaseConnection()
{
    close();
}

void DatabaseConnection::close()
{
    // sqlite3_close_v2 only defers the close while statements are alive: an
    // unfinalised cached statement would keep the file open for good.
    for (sqlite3_stmt* statement : std::as_const(m_statements))
        sqlite3_finalize(statement);
    m_statements.clear();
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

// Must directly follow the failing call: sqlite3_errmsg describes the most recent call on the
// connection, and another one could replace the text.
void DatabaseConnection::fail(int code) const
{
    throw DatabaseError(code, QString::fromUtf8(sqlite3_errmsg(m_db)));
}

// Returns a statement ready for binding. The cache owns it if it was stored there; otherwise the
// caller must finalise it, which run does through StatementReset.
sqlite3_stmt* DatabaseConnection::prepare(const QString& sql)
{
    if (sqlite3_stmt* cached = m_statements.value(sql))
        return cached;
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v3(m_db, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT, &statement, &tail);
    if (rc != SQLITE_OK)
        fail(rc);
    // Text that is empty or holds only comments compiles without an error but yields no statement.
    if (!statement)
        throw DatabaseError(SQLITE_MISUSE, QStringLiteral("Empty statement"));
    // SQLite compiles just the first statement and points tail at the rest. "SELECT 1; " passes,
    // as only a space remains, while "SELECT 1; SELECT 2" is refused rather than half run.
    if (tail && *tail != '\0' && QByteArray(tail).trimmed().size() > 0) {
        sqlite3_finalize(statement);
        throw DatabaseError(SQLITE_MISUSE, QStringLiteral("Only one statement may run with arguments"));
    }
    // Nothing is evicted: the first 64 distinct texts stay until close, and a 65th is compiled
    // anew on each use.
    if (m_statements.size() < kStatementCacheSize)
        m_statements.insert(sql, statement);
    return statement;
}

void DatabaseConnection::bind(sqlite3_stmt* statement, const QList<SqlValue>& arguments)
{
    const int expected = sqlite3_bind_parameter_count(statement);
    // SQLite treats unbound parameters as NULL, so a short argument list would otherwise run with
    // silent NULLs.
    if (expected != arguments.size())
        throw DatabaseError(SQLITE_RANGE, QStringLiteral("The statement takes %1 arguments, %2 given").arg(expected).arg(arguments.size()));
    for (int i = 0; i < arguments.size(); ++i) {
        // List positions start at 0, SQLite parameters at 1.
        const int index = i + 1;
        int rc = SQLITE_OK;
        const SqlValue::Storage& value = arguments.at(i).storage();
        if (std::holds_alternative<std::monostate>(value)) {
            rc = sqlite3_bind_null(statement, index);
        } else if (const auto* number = std::get_if<qint64>(&value)) {
            rc = sqlite3_bind_int64(statement, index, *number);
        } else if (const auto* real = std::get_if<double>(&value)) {
            rc = sqlite3_bind_double(statement, index, *real);
        } else if (const auto* text = std::get_if<QString>(&value)) {
            const QByteArray utf8 = text->toUtf8();
            // SQLITE_TRANSIENT makes SQLite take its own copy, needed because utf8 is destroyed at
            // the end of this branch, before the statement is stepped.
            rc = sqlite3_bind_text64(statement, index, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
        } else {
            const QByteArray& blob = std::get<QByteArray>(value);
            // An empty QByteArray has no data pointer; zeroblob keeps it a BLOB, not NULL.
            rc = blob.isEmpty() ? sqlite3_bind_zeroblob(statement, index, 0)
                                : sqlite3_bind_blob64(statement, index, blob.constData(), sqlite3_uint64(blob.size()), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK)
            fail(rc);
    }
}

template<class RowSink> void DatabaseConnection::run(const QString& sql, const QList<SqlValue>& arguments, RowSink&& sink)
{
    if (m_trace)
        m_trace(sql);
    sqlite3_stmt* statement = prepare(sql);
    // Looked up after prepare, which may just have cached the text, and set up before bind, so a
    // failed bind also cleans up.
    StatementReset reset { statement, !m_statements.contains(sql) };
    bind(statement, arguments);
    DatabaseRow::ColumnIndex columns;
    for (;;) {
        const int rc = sqlite3_step(statement);
        if (rc == SQLITE_DONE)
            return;
        if (rc != SQLITE_ROW)
            fail(rc);
        // With the nullptr sink of execute, rows are stepped over without being converted.
        if constexpr (!std::is_same_v<std::decay_t<RowSink>, std::nullptr_t>) {
            const int count = sqlite3_column_count(statement);
            // Built once, on the first row, and shared by all rows of the result. When two columns
            // have the same name, say "id" at 0 and 1, the later one wins and "id" maps to 1.
            if (!columns) {
                auto index = std::make_shared<QHash<QString, int>>();
                for (int c = 0; c < count; ++c)
                    index->insert(QString::fromUtf8(sqlite3_column_name(statement, c)), c);
                columns = std::move(index);
            }
            std::vector<SqlValue> values;
            values.reserve(size_t(count));
            for (int c = 0; c < count; ++c) {
                switch (sqlite3_column_type(statement, c)) {
                case SQLITE_INTEGER:
                    values.emplace_back(qint64(sqlite3_column_int64(statement, c)));
                    break;
                case SQLITE_FLOAT:
                    values.emplace_back(sqlite3_column_double(statement, c));
                    break;
                case SQLITE_TEXT: {
                    // The text is fetched before its length: sqlite3_column_text may convert the
                    // value to UTF-8, and sqlite3_column_bytes then gives the size of that form.
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
                    values.emplace_back(QString::fromUtf8(text, sqlite3_column_bytes(statement, c)));
                    break;
                }
                case SQLITE_BLOB: {
                    const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, c));
                    values.emplace_back(QByteArray(data, sqlite3_column_bytes(statement, c)));
                    break;
                }
                default:
                    values.emplace_back();
                }
            }
            sink(DatabaseRow(columns, std::move(values)));
        }
    }
}

void DatabaseConnection::execute(const QString& sql, const QList<SqlValue>& arguments)
{
    run(sql, arguments, nullptr);
}

std::vector<DatabaseRow> DatabaseConnection::query(const QString& sql, const QList<SqlValue>& arguments)
{
    std::vector<DatabaseRow> rows;
    run(sql, arguments, [&rows](DatabaseRow row) { rows.push_back(std::move(row)); });
    return rows;
}

void DatabaseConnection::forEach(const QString& sql, const QList<SqlValue>& arguments, const std::function<void(const DatabaseRow&)>& sink)
{
    // The row lives only for the duration of the call, so a sink that needs it longer must copy
    // it. An exception from the sink ends the loop and still resets the statement.
    run(sql, arguments, [&sink](DatabaseRow row) { sink(row); });
}

std::optional<DatabaseRow> DatabaseConnection::queryOne(const QString& sql, const QList<SqlValue>& arguments)
{
    // Gathers the whole result, then keeps its first row, so the statement runs to completion.
    std::vector<DatabaseRow> rows = query(sql, arguments);
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.front());
}

// Statements that ran before a failing one keep their effect unless the caller has opened a
// transaction around the script.
void DatabaseConnection::executeScript(const QString& sql)
{
    if (m_trace)
        m_trace(sql);
    char* error = nullptr;
    const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        // The message is allocated by SQLite, so it is copied and then released with sqlite3_free;
        // without one, the generic text for the code is used.
        const QString message = QString::fromUtf8(error ? error : sqlite3_errstr(rc));
        sqlite3_free(error);
        throw DatabaseError(rc, message);
    }
}

int DatabaseConnection::changes() const
{
    return sqlite3_changes(m_db);
}

qint64 DatabaseConnection::lastInsertRowId() const
{
    return sqlite3_last_insert_rowid(m_db);
}

bool DatabaseConnection::isInTransaction() const
{
    // Autocommit is off between BEGIN and its COMMIT or ROLLBACK. SQLite can also roll back by
    // itself on some errors, which this reveals.
    return sqlite3_get_autocommit(m_db) == 0;
}

} // namespace vantle
