#pragma once

#include "CoreModels/CalendarEvent.h"
#include "CoreModels/Reminder.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

namespace vantle {

class CalendarHelper;

// The notch's day and week helpers: what it means by the rest of this week,
// the date strip's span, a day's events and reminders, the days that carry
// events and a day's title. Pure functions of their arguments: the caller
// hands in "now" and the calendar, nothing reads the clock.
class NotchWeek
{
public:
    NotchWeek() = delete;

    // A span of time, the end excluded; never ends before it starts.
    struct Interval {
        QDateTime start;
        QDateTime end;
        friend bool operator==(const Interval&, const Interval&) = default;
    };

    // From the start of today to the start of the next week.
    [[nodiscard]] static Interval interval(const QDateTime& now, const CalendarHelper& calendar);
    // The date strip: 14 days back to 61 days ahead of the start of today.
    [[nodiscard]] static Interval stripRange(const QDateTime& now, const CalendarHelper& calendar);
    // "Today", "Tomorrow", the full weekday name 2 to 6 days ahead, else the
    // abbreviated weekday, day and month in the calendar's locale.
    [[nodiscard]] static QString dayTitle(const QDateTime& day, const QDateTime& now, const CalendarHelper& calendar);
    // The starts of the days inside the interval that an event touches.
    [[nodiscard]] static QSet<QDateTime> markedDays(
        const QList<CalendarEvent>& events, const Interval& interval, const CalendarHelper& calendar);
    // The events touching the day of `on`: all-day first, then by start, else as given.
    [[nodiscard]] static QList<CalendarEvent> events(
        const QDateTime& on, const QList<CalendarEvent>& events, const CalendarHelper& calendar);
    // The open reminders due on the day of `on` (never carried forward when
    // overdue): by due moment, date-only before timed, then by title as a file
    // browser sorts names, else as given. `now` does not change the result.
    [[nodiscard]] static QList<Reminder> reminders(
        const QDateTime& on, const QList<Reminder>& reminders, const QDateTime& now, const CalendarHelper& calendar);
};

} // namespace vantle
