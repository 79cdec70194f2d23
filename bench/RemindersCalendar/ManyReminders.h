#pragma once

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/Reminder.h"

#include <QTimeZone>

namespace vantle::bench {

// The large store the reminders calendar's benches group: 2,000 reminders
// over three months from 1 March 2026 in `calendar`'s zone, half date-only,
// half timed (each at its own hour of the day), every seventh completed.
inline QList<Reminder> manyCalendarReminders(const CalendarHelper& calendar)
{
    const QDateTime first = QDateTime(QDate(2026, 3, 1), QTime(0, 0), calendar.timeZone()).toUTC();
    QList<Reminder> reminders;
    reminders.reserve(2000);
    for (int i = 0; i < 2000; ++i) {
        Reminder reminder;
        reminder.id = { QStringLiteral("r%1").arg(i), std::nullopt };
        reminder.title = QStringLiteral("Reminder number %1").arg(i);
        const QDateTime at = first.addSecs(qint64(i % 90) * 86400 + qint64(i % 24) * 3600);
        reminder.due = i % 2 ? ReminderDue::dateTime(at) : ReminderDue::date(LocalDate::from(at, calendar));
        reminder.isCompleted = i % 7 == 0;
        reminders.append(reminder);
    }
    return reminders;
}

} // namespace vantle::bench
