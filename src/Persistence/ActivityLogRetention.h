#pragma once

#include <QDateTime>

namespace vantle {

class DatabaseConnection;

// Deletes old activity entries; runs inside the caller's write transaction.
namespace ActivityLogRetention {

// The instant `days` calendar days before `now` in the system's time zone
// (the time of day stays across DST changes); invalid when it cannot be built.
[[nodiscard]] QDateTime cutoff(int days, const QDateTime& now);
// Where the days are counted back from: the newest entry that is not after
// `now`, or `now` when there is none. A clock set wrongly ahead then deletes
// nothing that the last activity had not already left behind, and entries
// stamped while it was ahead do not count once it is set back.
[[nodiscard]] QDateTime countedFrom(const QDateTime& now, DatabaseConnection& db);
// Deletes entries older than `days` before countedFrom() and returns how many went.
int purge(int days, const QDateTime& now, DatabaseConnection& db);

} // namespace ActivityLogRetention
} // namespace vantle
