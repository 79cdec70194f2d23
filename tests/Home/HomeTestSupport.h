/*
 * Gives the home tests dates and a calendar in one fixed zone and locale, a reminder builder, and
 * title lists that let results be compared by content and order.
 */
#pragma once

#include "CoreModels/CalendarEvent.h"
#include "CoreModels/CalendarHelper.h"
#include "CoreModels/Reminder.h"

#include <QDateTime>
#include <QStringList>
#include <QTimeZone>

namespace vantle::test {

inline QDateTime berlin(int year, int month, int day, int hour = 0, int minute = 0)
{
    // Returned in UTC: 15:00 on 18 December becomes 14:00 UTC, so code under test has to apply the
    // calendar's zone itself.
    return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone("Europe/Berlin")).toUTC();
}

inline CalendarHelper berlinCalendar(Weekday first = Weekday::monday)
{
    return { QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), first };
}

inline Reminder homeReminder(
    const QString& title, std::optional<ReminderDue> due, bool completed = false, std::optional<QDateTime> completion = std::nullopt)
{
    Reminder reminder;
    // The title doubles as the identifier, so reminders in one test need different titles to stay
    // distinct.
    reminder.id = { title, std::nullopt };
    reminder.title = title;
    reminder.due = std::move(due);
    reminder.isCompleted = completed;
    reminder.completionDate = std::move(completion);
    return reminder;
}

inline QStringList titlesOf(const QList<Reminder>& reminders)
{
    QStringList titles;
    for (const Reminder& reminder : reminders)
        titles << reminder.title;
    return titles;
}

inline QStringList titlesOf(const QList<CalendarEvent>& events)
{
    QStringList titles;
    for (const CalendarEvent& event : events)
        titles << event.title;
    return titles;
}

} // namespace vantle::test
