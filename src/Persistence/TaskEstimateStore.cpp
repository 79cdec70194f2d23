/*
 * Keeps estimates in the task_estimates table, at most one row per calendar item identifier.
 * Lookups go through the pool's read and changes through its write, each passing a lambda that
 * runs its statements on the connection it is handed. A missing row is a normal state: the single
 * lookup turns it into the default, while the bulk lookup leaves it out for the caller to handle.
 */
#include "Persistence/TaskEstimateStore.h"

#include "Persistence/AppDatabase.h"
#include "Persistence/DatabaseError.h"
#include "Persistence/DatabasePool.h"

#include <sqlite3.h>

#include <algorithm>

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

QHash<QString, int> TaskEstimateStore::storedMinutes(const QList<ReminderID>& reminders) const
{
    // Bound in chunks well under SQLite's limit on one statement's parameters.
    constexpr qsizetype kChunk = 400;
    QHash<QString, int> found;
    if (reminders.isEmpty())
        return found;
    found.reserve(reminders.size());
    m_writer->read([&](DatabaseConnection& db) {
        // 900 reminders take three queries, of 400, 400 and 100 identifiers, all inside one read
        // call on the same connection.
        for (qsizetype from = 0; from < reminders.size(); from += kChunk) {
            const qsizetype count = std::min(kChunk, reminders.size() - from);
            QList<SqlValue> arguments;
            arguments.reserve(count);
            for (qsizetype i = from; i < from + count; ++i)
                arguments.append(reminders[i].calendarItemIdentifier);
            // The loop condition leaves at least one identifier here, so the list starts with one
            // mark. Marks and arguments must agree in number, or the statement would run with
            // parameters unbound or refuse the extra ones.
            QString marks = QStringLiteral("?");
            for (qsizetype i = 1; i < count; ++i)
                marks += QStringLiteral(", ?");
            const std::vector<DatabaseRow> rows = db.query(
                QStringLiteral("SELECT reminder_id, minutes FROM task_estimates WHERE reminder_id IN (%1)").arg(marks), arguments);
            // A reminder listed twice, even in two chunks, ends as one entry, since insert
            // replaces the value under an equal key.
            for (const DatabaseRow& row : rows)
                found.insert(row.text(QStringLiteral("reminder_id")), int(row.integer(QStringLiteral("minutes"))));
        }
    });
    return found;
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
    // Afterwards minutes() gives kDefaultMinutes for this reminder; removing an estimate that was
    // never stored changes nothing.
    m_writer->write([&](DatabaseConnection& db) {
        db.execute(QStringLiteral("DELETE FROM task_estimates WHERE reminder_id = ?"), { reminder.calendarItemIdentifier });
    });
}

} // namespace vantle
