#include "Persistence/TaskEstimateStore.h"

#include "Persistence/AppDatabase.h"
#include "Persistence/DatabaseError.h"
#include "Persistence/DatabasePool.h"

#include <sqlite3.h>

namespace vantle {

TaskEstimateStore::TaskEstimateStore(const AppDatabase& database)
    : m_writer(database.writer())
{ }

int TaskEstimateStore::minutes(const ReminderID& reminder) const
{
    return m_writer->read([&](DatabaseConnection& db) {
        const auto row
            = db.queryOne(QStringLiteral("SELECT minutes FROM task_estimates WHERE reminder_id = ?"), { reminder.calendarItemIdentifier });
        return row ? int(row->integer(QStringLiteral("minutes"))) : kDefaultMinutes;
    });
}

void TaskEstimateStore::setMinutes(int minutes, const ReminderID& reminder)
{
    if (minutes <= 0)
        throw DatabaseError(SQLITE_MISUSE, QStringLiteral("A task estimate must be at least one minute"));
    m_writer->write([&](DatabaseConnection& db) {
        db.execute(QStringLiteral("INSERT INTO task_estimates (reminder_id, minutes) VALUES (?, ?)\n"
                                  "ON CONFLICT(reminder_id) DO UPDATE SET minutes = excluded.minutes"),
            { reminder.calendarItemIdentifier, minutes });
    });
}

void TaskEstimateStore::removeEstimate(const ReminderID& reminder)
{
    m_writer->write([&](DatabaseConnection& db) {
        db.execute(QStringLiteral("DELETE FROM task_estimates WHERE reminder_id = ?"), { reminder.calendarItemIdentifier });
    });
}

} // namespace vantle
