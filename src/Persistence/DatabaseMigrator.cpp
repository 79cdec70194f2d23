/*
 * Brings a database up to date by running, in registration order, the migrations whose identifiers
 * its bookkeeping table lacks. migrate reads the recorded names once, then gives each pending
 * migration its own turn on the pool's writer. If one throws, those before it stay committed and
 * later ones do not run.
 */
#include "Persistence/DatabaseMigrator.h"

#include "Persistence/DatabaseConnection.h"
#include "Persistence/DatabaseError.h"
#include "Persistence/DatabasePool.h"

#include <QSet>

#include <sqlite3.h>

namespace vantle {

namespace {

const QString kCreateBookkeeping = QStringLiteral("CREATE TABLE IF NOT EXISTS schema_migrations (identifier TEXT NOT NULL PRIMARY KEY)");

} // namespace

void DatabaseMigrator::registerMigration(const QString& identifier, Body body)
{
    // Identifiers are the primary key of the bookkeeping table, so a duplicate could never be
    // recorded as a second migration.
    for (const Migration& migration : m_migrations) {
        if (migration.identifier == identifier)
            throw DatabaseError(SQLITE_MISUSE, QStringLiteral("Migration %1 is registered twice").arg(identifier));
    }
    m_migrations.push_back({ identifier, std::move(body) });
}

QStringList DatabaseMigrator::identifiers() const
{
    QStringList result;
    for (const Migration& migration : m_migrations)
        result << migration.identifier;
    return result;
}

QStringList DatabaseMigrator::appliedIdentifiers(DatabasePool& pool)
{
    return pool.write([](DatabaseConnection& db) {
        // May create the table, hence the write transaction even for a lookup. Ordering by rowid
        // lists the names as they were recorded.
        db.execute(kCreateBookkeeping);
        QStringList applied;
        for (const DatabaseRow& row : db.query(QStringLiteral("SELECT identifier FROM schema_migrations ORDER BY rowid")))
            applied << row.text(QStringLiteral("identifier"));
        return applied;
    });
}

QStringList DatabaseMigrator::migrate(DatabasePool& pool, const QString& upTo) const
{
    // Checked before the database is touched: an unknown name would never match below, and every
    // pending migration would run.
    if (!upTo.isEmpty() && !identifiers().contains(upTo))
        throw DatabaseError(SQLITE_MISUSE, QStringLiteral("No migration named %1").arg(upTo));
    const QStringList appliedList = appliedIdentifiers(pool);
    const QSet<QString> applied(appliedList.begin(), appliedList.end());
    QStringList ran;
    for (const Migration& migration : m_migrations) {
        if (!applied.contains(migration.identifier)) {
            // Foreign-key enforcement cannot change inside a transaction, so it
            // is switched off around the migration (a table rebuild must not
            // trip it halfway) and the whole schema is checked before commit.
            pool.withWriter([&](DatabaseConnection& db) {
                db.execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
                auto restore = [&db] { db.execute(QStringLiteral("PRAGMA foreign_keys = ON")); };
                try {
                    // Takes the write lock at the start. The body runs inside this transaction and
                    // must not commit or roll back itself.
                    db.execute(QStringLiteral("BEGIN IMMEDIATE"));
                    migration.body(db);
                    db.execute(QStringLiteral("INSERT INTO schema_migrations (identifier) VALUES (?)"), { migration.identifier });
                    if (!db.query(QStringLiteral("PRAGMA foreign_key_check")).empty())
                        throw DatabaseError(SQLITE_CONSTRAINT_FOREIGNKEY,
                            QStringLiteral("Migration %1 leaves rows that break a foreign key").arg(migration.identifier));
                    db.execute(QStringLiteral("COMMIT"));
                } catch (...) {
                    // SQLite may already have rolled back. The direct call ignores its result, so
                    // the original exception is the one that reaches the caller.
                    if (db.isInTransaction())
                        sqlite3_exec(db.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
                    restore();
                    throw;
                }
                restore();
            });
            ran << migration.identifier;
        }
        // Tested for applied migrations too: with a, b, c registered, a and b recorded and upTo b,
        // the loop stops before c.
        if (migration.identifier == upTo)
            break;
    }
    return ran;
}

} // namespace vantle
