#pragma once

#include <QString>

#include <memory>

namespace vantle {

class DatabaseMigrator;
class DatabasePool;
class ChangeSignal;

// The one SQLite database the application owns: activity log, settings, task
// estimates, clipboard history, links and the full-text search index. Opened
// once at start-up; every store keeps its writer.
class AppDatabase
{
public:
    // <data>/Vantle/vantle.sqlite; computing it creates nothing.
    [[nodiscard]] static QString defaultDatabasePath();

    // Opens or creates the file, makes its folder 0700, applies the migrations
    // and makes the file and its WAL companions 0600. Throws DatabaseError.
    [[nodiscard]] static std::shared_ptr<AppDatabase> open(const QString& path);
    // A private in-memory database with the same migrations (tests).
    [[nodiscard]] static std::shared_ptr<AppDatabase> inMemory();

    // The text the application stops with when opening fails.
    [[nodiscard]] static QString openFailureText(const QString& errorDescription);

    // "v1" to "v9".
    [[nodiscard]] static const DatabaseMigrator& migrations();

    [[nodiscard]] const std::shared_ptr<DatabasePool>& writer() const { return m_writer; }
    [[nodiscard]] std::shared_ptr<const DatabasePool> reader() const { return m_writer; }

    // Shared by every link store on this database, so each link view hears of
    // links made or removed through any of them (the executor's included).
    [[nodiscard]] const std::shared_ptr<ChangeSignal>& linkChanges() const { return m_linkChanges; }

private:
    explicit AppDatabase(std::shared_ptr<DatabasePool> writer);

    std::shared_ptr<DatabasePool> m_writer;
    std::shared_ptr<ChangeSignal> m_linkChanges;
};

} // namespace vantle
