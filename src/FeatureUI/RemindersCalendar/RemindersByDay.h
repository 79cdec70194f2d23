#pragma once

#include "FeatureUI/RemindersCalendar/RemindersCalendarDrag.h"

#include <QHash>
#include <QList>
#include <QMap>

#include <optional>

namespace vantle {

class AllDayReminderOrder;
class CalendarHelper;

// Which reminders stand on which day of the reminders calendar, and in which
// order. Pure: the same inputs give the same days.
namespace RemindersByDay {

using Landings = QHash<ReminderID, DueLanding>;
using Days = QMap<LocalDate, QList<Reminder>>;

// The due and start a reminder shows: its landing's while one is pending
// (the landing's start even when that is none), else its own.
[[nodiscard]] std::optional<ReminderDue> homeDue(const Reminder& reminder, const Landings& landings);
[[nodiscard]] std::optional<ReminderDue> homeStart(const Reminder& reminder, const Landings& landings);
// The day of a due in the calendar: the date itself, or the day its instant falls on.
[[nodiscard]] std::optional<LocalDate> dueDay(const std::optional<ReminderDue>& due, const CalendarHelper& calendar);

// The order within a day: open before completed, date-only before timed,
// earlier instants first, then titles as people order them.
[[nodiscard]] bool before(const Reminder& a, const Reminder& b);

// Each reminder with a due on its day, at its landing's dates; a held card
// over a day (not a time slot) adds a copy of its reminder dated there; each
// day sorted by `before` (stable) and then put in the user's order. A day
// without reminders has no entry.
[[nodiscard]] Days group(const QList<Reminder>& reminders, const CalendarHelper& calendar, const Landings& landings,
    const std::optional<ReminderFlight>& flight, const AllDayReminderOrder* order);

} // namespace RemindersByDay

} // namespace vantle
