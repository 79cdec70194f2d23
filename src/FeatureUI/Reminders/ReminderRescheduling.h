#pragma once

#include "CoreModels/Reminder.h"
#include "CoreModels/ReminderDraft.h"

#include <QDateTime>

#include <optional>

namespace vantle {

class CalendarHelper;

// Which editable fields a reminder gets when it is moved to another day, for
// the bulk bar's due change and the calendar's drops. Pure; any thread.
namespace ReminderRescheduling {

// The draft that moves the reminder to the day holding `day` in `calendar`:
// a timed due keeps its wall-clock time (also across a clock change), a
// day-only due stays day-only, the start follows by `ReminderDraft::moveDue`,
// absolute alarms shift by the same days and relative ones stay. Absent when
// there is no due, the reminder is already on that day, or the calendar cannot
// form the dates.
[[nodiscard]] std::optional<ReminderDraft> draft(const Reminder& reminder, const QDateTime& day, const CalendarHelper& calendar);

} // namespace ReminderRescheduling

} // namespace vantle
