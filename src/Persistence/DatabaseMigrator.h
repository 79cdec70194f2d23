#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace vantle {

class DatabaseConnection;
class DatabasePool;

// A list of named migrations applied once each, in order. Each runs in its
// own write transaction together with the recording of its identifier, so it
// is applied entirely or not at all. The identifiers applied so far live in
// the bookkeeping table "schema_migrations".
class DatabaseMigrator
{
public:
    using Body = std::function<void(DatabaseConnection&)>;

    void registerMigration(const QString& identifier, Body body);
    [[nodiscard]] QStringList identifiers() const;

    // Applies every registered migration the database has not recorded, up to
    // and including `upTo` when given. Returns the identifiers applied now.
    QStringList migrate(DatabasePool& pool, const QString& upTo = {}) const;
    [[nodiscard]] static QStringList appliedIdentifiers(DatabasePool& pool);

private:
    struct Migration {
        QString identifier;
        Body body;
    };
    std::vector<Migration> m_migrations;
};

} // namespace vantle
