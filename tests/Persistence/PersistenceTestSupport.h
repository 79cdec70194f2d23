/*
 * Helpers for the persistence tests: reading a database's schema as text, counting rows, and
 * recording the SQL a pool runs. The recorder works through the pool's trace hook, which it holds
 * from construction to destruction, and guards its list with a mutex because statements may arrive
 * from other threads.
 */
#pragma once

#include "support/TestSupport.h"

#include "Persistence/DatabaseConnection.h"
#include "Persistence/DatabasePool.h"

#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <exception>
#include <mutex>
#include <optional>

namespace vantle::test {

// Every table, index and trigger with its stored definition, one block each,
// ordered by name: what a schema comparison against a golden text reads.
inline QString schemaDump(DatabasePool& pool)
{
    return pool.read([](DatabaseConnection& db) {
        QString dump;
        for (const DatabaseRow& row :
            db.query(QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL ORDER BY name"))) {
            // The three-argument arg() fills all places in one pass, so a "%1" inside a stored
            // definition is left alone.
            dump += QStringLiteral("-- %1 %2\n%3;\n\n")
                        .arg(row.text(QStringLiteral("type")), row.text(QStringLiteral("name")), row.text(QStringLiteral("sql")));
        }
        return dump;
    });
}

// The table text goes into the SQL unquoted, so it can carry a WHERE clause.
inline qint64 countRows(DatabasePool& pool, const QString& table)
{
    return pool.read([&](DatabaseConnection& db) {
        return db.queryOne(QStringLiteral("SELECT COUNT(*) AS n FROM ") + table)->integer(QStringLiteral("n"));
    });
}

// Records statement texts from any connection of a pool.
class StatementLog
{
public:
    // The hook captures this, so the log must stay where it was built and the pool must outlive
    // it.
    explicit StatementLog(DatabasePool& pool)
        : m_pool(pool)
    {
        m_pool.setTrace([this](const QString& sql) {
            std::lock_guard lock(m_mutex);
            m_statements << sql;
        });
    }
    ~StatementLog() { m_pool.setTrace({}); }

    [[nodiscard]] QStringList statements() const
    {
        std::lock_guard lock(m_mutex);
        return m_statements;
    }
    [[nodiscard]] int count(const QString& prefix) const
    {
        std::lock_guard lock(m_mutex);
        int n = 0;
        // Compares the exact start of the text, case and line breaks included.
        for (const QString& sql : m_statements)
            n += sql.startsWith(prefix) ? 1 : 0;
        return n;
    }
    void clear()
    {
        std::lock_guard lock(m_mutex);
        m_statements.clear();
    }

private:
    DatabasePool& m_pool;
    mutable std::mutex m_mutex;
    QStringList m_statements;
};

} // namespace vantle::test
