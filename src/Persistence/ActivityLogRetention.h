#pragma once

#include <QDateTime>

namespace vantle {

class DatabaseConnection;

// Deletes old activity entries; runs inside the caller's write transaction.
namespace ActivityLogRetention {

// The instant `days` calendar days before `now` in the system's time zone
// (the time of day stays across DST changes); invalid when it cannot be built.
[[nodiscard]] QDateTime cutoff(int days, const QDateTime& now);
// Deletes entries older than the cutoff and returns how many went.
int purge(int days, const QDateTime& now, DatabaseConnection& db);

} // namespace ActivityLogRetention
} // namespace vantle
