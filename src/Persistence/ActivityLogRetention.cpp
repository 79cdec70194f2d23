/*
 * Deletes activity_log rows past their age: purge counts the days back, through cutoff, from the
 * instant countedFrom finds and uses the result as the limit of one DELETE.
 */
#include "Persistence/ActivityLogRetention.h"

#include "Persistence/DatabaseConnection.h"
#include "Persistence/DatabaseRow.h"

namespace vantle {

QDateTime ActivityLogRetention::cutoff(int days, const QDateTime& now)
{
    return now.toLocalTime().addDays(-days).toUTC();
}

QDateTime ActivityLogRetention::countedFrom(const QDateTime& now, DatabaseConnection& db)
{
    const std::optional<DatabaseRow> newest
        = db.queryOne(QStringLiteral("SELECT MAX(timestamp) AS newest FROM activity_log WHERE timestamp <= ?"), { now });
    // MAX over no rows still returns one row, holding NULL.
    const std::optional<QDateTime> last = newest ? newest->optionalDate(QStringLiteral("newest")) : std::nullopt;
    return last && last->isValid() && *last < now ? *last : now;
}

int ActivityLogRetention::purge(int days, const QDateTime& now, DatabaseConnection& db)
{
    // With now on day 100, the newest entry on day 60 and days at 30, the limit is day 30: earlier
    // entries go, one exactly on it stays.
    const QDateTime limit = cutoff(days, countedFrom(now, db));
    if (!limit.isValid())
        return 0;
    db.execute(QStringLiteral("DELETE FROM activity_log WHERE timestamp < ?"), { limit });
    return db.changes();
}

} // namespace vantle
