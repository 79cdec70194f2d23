#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <QList>
#include <optional>
#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

namespace vantle::detail {

// A small read-write SQLite handle for the notes library. Values bind from
// QVariant: null, integers, doubles, QString (UTF-8) and QByteArray (blob).
// Failures throw std::runtime_error with SQLite's message (a
// ReadOnlyDatabaseError for a write the file refuses).
// A write refused because the file or its folder cannot be written.
class ReadOnlyDatabaseError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A statement refused because another connection holds the lock it needs,
// after the busy time-out waited for it.
class BusyDatabaseError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class NotesDatabase
{
public:
    NotesDatabase(const QString& path, bool readOnly, bool create);
    ~NotesDatabase();
    NotesDatabase(const NotesDatabase&) = delete;
    NotesDatabase& operator=(const NotesDatabase&) = delete;

    // How long a statement waits for another connection's lock (5 s unless set).
    void setBusyTimeout(int milliseconds);
    void exec(const char* sql);
    // Runs one statement to its end; returns the rowid of the last insert.
    qint64 run(const char* sql, const QList<QVariant>& values = {});
    [[nodiscard]] bool hasTable(const char* name);

    class Query
    {
    public:
        Query(NotesDatabase& db, const char* sql, const QList<QVariant>& values = {});
        ~Query();
        Query(const Query&) = delete;
        Query& operator=(const Query&) = delete;
        [[nodiscard]] bool next();
        [[nodiscard]] QVariant value(int column) const;
        [[nodiscard]] std::optional<qint64> integer(int column) const;
        [[nodiscard]] QString text(int column) const;
        [[nodiscard]] bool isNull(int column) const;

    private:
        NotesDatabase& m_db;
        sqlite3_stmt* m_statement = nullptr;
    };

private:
    [[noreturn]] void fail() const;
    sqlite3* m_handle = nullptr;
};

} // namespace vantle::detail
