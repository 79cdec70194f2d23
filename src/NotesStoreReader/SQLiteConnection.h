#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

struct sqlite3;

namespace vantle {

// One read-only connection to a SQLite file, opened in multi-thread (no-mutex)
// mode: its owner must keep it to one thread at a time. Closed on destruction.
class SQLiteConnection
{
public:
    // Opens `path` read-only with a 5000 ms busy time-out. Throws
    // NoteStoreError::cannotOpen only.
    explicit SQLiteConnection(const QString& path);
    ~SQLiteConnection();
    SQLiteConnection(const SQLiteConnection&) = delete;
    SQLiteConnection& operator=(const SQLiteConnection&) = delete;

    [[nodiscard]] sqlite3* handle() const { return m_handle; }

    // The column names of `table` (none when it does not exist). Throws
    // NoteStoreError::sqlite only.
    [[nodiscard]] QSet<QString> columnNames(const QString& table) const;

    // The read-only URI SQLite opens for `path`: "?", "#" and "%" are
    // percent-escaped so they stay part of the file name, and an absolute path
    // gets an empty authority so a leading "//" cannot name a host.
    [[nodiscard]] static QByteArray readOnlyUri(const QString& path);

private:
    sqlite3* m_handle = nullptr;
};

} // namespace vantle
