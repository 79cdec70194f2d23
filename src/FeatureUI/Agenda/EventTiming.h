#pragma once

#include "CoreModels/CalendarEvent.h"
#include "CoreModels/Reminder.h"
#include "CoreModels/ReminderDue.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace vantle {

class CalendarHelper;

// The short time texts of rows and chips: how far away an event is, its time
// range and when a reminder is due. The English words are fixed; clock
// times, month names and the order of the parts follow the calendar's locale
// and zone. Pure: the caller hands in "now".
class EventTiming
{
public:
    EventTiming() = delete;

    // "now" / "ended" once started; "in 25 min", "in 2 hr", "in 1 hr 5 min"
    // up to three hours ahead; "at 3:30 PM" beyond.
    [[nodiscard]] static QString relative(const CalendarEvent& event, const QDateTime& now, const CalendarHelper& calendar);
    // As `relative` up to three hours; beyond, whole hours ("in 49 hr"), never a clock time.
    [[nodiscard]] static QString countdown(const CalendarEvent& event, const QDateTime& now);
    // "All day", or the start-to-end clock times ("9:00 – 10:30 AM").
    [[nodiscard]] static QString range(const CalendarEvent& event, const CalendarHelper& calendar);
    // A due value: the clock time today, "Today" for a day-only due today,
    // else the day (and time) with an abbreviated month.
    [[nodiscard]] static QString due(const ReminderDue& due, const CalendarHelper& calendar, const QDateTime& now);
    // The span from a timed start to a timed due on one day, else the due's
    // text; nothing without a due.
    [[nodiscard]] static std::optional<QString> due(const Reminder& reminder, const CalendarHelper& calendar, const QDateTime& now);

    // Whole minutes from now to the start, rounded up (61 s ahead count as 2).
    [[nodiscard]] static qint64 minutesUntil(const QDateTime& start, const QDateTime& now);
};

} // namespace vantle
