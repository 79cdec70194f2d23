#include "Persistence/ActivityLogRetention.h"

#include "Persistence/DatabaseConnection.h"

namespace vantle {

QDateTime ActivityLogRetention::cutoff(int days, const QDateTime& now)
{
    return now.toLocalTime().addDays(-days).toUTC();
}

int ActivityLogRetention::purge(int days, const QDateTime& now, DatabaseConnection& db)
{
    const QDateTime limit = cutoff(days, now);
    if (!limit.isValid())
        return 0;
    db.execute(QStringLiteral("DELETE FROM activity_log WHERE timestamp < ?"), { limit });
    return db.changes();
}

} // namespace vantle
