#pragma once

#include "CoreModels/CalendarHelper.h"

namespace vantle {

class UserDefaults;

// The calendar of every reminders rule: the user's, its weeks starting on the
// day stored under "calendar.weekStart" when that is a whole number from 1
// (Sunday) to 7; any other value leaves the calendar's own first weekday.
[[nodiscard]] CalendarHelper preferredRemindersCalendar(
    const UserDefaults& defaults, const CalendarHelper& base = CalendarHelper::current());

} // namespace vantle
