/*
 * Derives a calendar from the stored week start on each call and keeps no state of its own.
 */
#include "FeatureUI/Services/RemindersCalendar.h"

#include "FeatureUI/Services/PreferenceKey.h"

namespace vantle {

CalendarHelper preferredRemindersCalendar(const UserDefaults& defaults, const CalendarHelper& base)
{
    const qint64 weekStart = readDefault(defaults, PreferenceKey::calendarWeekStart);
    // Checked before the cast: 7 passes, while 0 or 8 falls through to the base.
    if (weekStart >= 1 && weekStart <= 7)
        return base.withFirstWeekday(static_cast<Weekday>(weekStart));
    return base;
}

} // namespace vantle
