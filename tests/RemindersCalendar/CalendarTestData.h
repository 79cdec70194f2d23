/*
 * Shared test data: fixed days, a Berlin calendar, and builders that turn Berlin wall-clock times
 * into UTC and make plain reminders from them.
 */
#pragma once

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/Reminder.h"

#include <QTimeZone>

namespace vantle::test {

inline constexpr LocalDate kMarch4 { 2026, 3, 4 };
inline constexpr LocalDate kMarch5 { 2026, 3, 5 };

inline CalendarHelper berlinCalendar(Weekday first = Weekday::sunday)
{
    return CalendarHelper(QTimeZone(QByteArrayLiteral("Europe/Berlin")), QLocale(QStringLiteral("en_US")), first);
}

// The zone's offset on that day applies: 10:00 is 09:00 UTC on 4 March but 08:00 UTC on 29 March.
inline QDateTime berlin(int year, int month, int day, int hour = 12, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone(QByteArrayLiteral("Europe/Berlin"))).toUTC();
}

// The id is also the title, so titlesOf shows which reminders a list holds.
inline Reminder calendarReminder(const QString& id, std::optional<ReminderDue> due, bool completed = false)
{
    Reminder reminder;
    reminder.id = { id, std::nullopt };
    reminder.title = id;
    reminder.listID = QStringLiteral("home");
    reminder.due = std::move(due);
    reminder.isCompleted = completed;
    return reminder;
}

inline QStringList titlesOf(const QList<Reminder>& reminders)
{
    QStringList titles;
    for (const Reminder& reminder : reminders)
        titles << reminder.title;
    return titles;
}

} // namespace vantle::test
