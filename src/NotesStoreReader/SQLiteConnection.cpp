/*
 * Opens a SQLite file read-only through a URI, owns the handle from a successful open until
 * destruction, and lists a table's columns with a prepared statement.
 */
#include "NotesStoreReader/SQLiteConnection.h"

#include "NotesStoreReader/NoteStoreError.h"
#include "NotesStoreReader/SQLiteStatement.h"

#include <sqlite3.h>

namespace vantle {

QByteArray SQLiteConnection::readOnlyUri(const QString& path)
{
    QByteArray uri = path.startsWith(QLatin1Char('/')) ? QByteArrayLiteral("file://") : QByteArrayLiteral("file:");
    for (const char c : path.toUtf8()) {
        if (c == '%')
            uri += "%25";
        else if (c == '?')
            uri += "%3F";
        else if (c == '#')
            uri += "%23";
        else
            uri += c;
    }
    return uri + "?mode=ro";
}

SQLiteConnection::SQLiteConnection(const QString& path)
{
    constexpr int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(readOnlyUri(path).constData(), &handle, flags, nullptr);
    if (!handle)
        throw NoteStoreError::cannotOpen(QStringLiteral("unable to open database"));
    if (result != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails. The message belongs to it, so it
        // is copied before the close, which is needed here because the destructor does not run
        // after this throw.
        const QString message = QString::fromUtf8(sqlite3_errmsg(handle));
        sqlite3_close(handle);
        throw NoteStoreError::cannotOpen(message);
    }
    sqlite3_busy_timeout(handle, 5000);
    m_handle = handle;
}

SQLiteConnection::~SQLiteConnection()
{
    sqlite3_close(m_handle);
}

QSet<QString> SQLiteConnection::columnNames(const QString& table) const
{
    SQLiteStatement statement(m_handle, "SELECT name FROM pragma_table_info(?)");
    statement.bind(1, table);
    QSet<QString> names;
    while (statement.next()) {
        if (auto name = statement.text(0))
            names.insert(*name);
    }
    return names;
}

} // namespace vantle
