#pragma once

#include <QString>

#include <sqlite3.h>

namespace vantle::test {

// Writes, at `path`, a notes library we did not make and whose shape the
// reader does not know: only the bookkeeping tables of the format. Returns
// whether it could be written.
inline bool writeUnknownShapeLibrary(const QString& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    const int result = sqlite3_exec(db,
        "CREATE TABLE Z_PRIMARYKEY (Z_ENT INTEGER PRIMARY KEY, Z_NAME VARCHAR, Z_SUPER INTEGER, Z_MAX INTEGER);"
        "CREATE TABLE Z_METADATA (Z_VERSION INTEGER PRIMARY KEY, Z_UUID VARCHAR(255), Z_PLIST BLOB);",
        nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return result == SQLITE_OK;
}

} // namespace vantle::test
