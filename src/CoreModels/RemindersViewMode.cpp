/*
 * Reads the two stored display choices of the reminders screen back from text and gives each
 * choice its words and symbol. Both enums have two cases, so the text functions test for one case
 * and treat everything else as the other; a third case would silently get that other case's text.
 */
#include "CoreModels/RemindersViewMode.h"

namespace vantle {

namespace RemindersViewModes {

RemindersViewMode fromStored(QStringView stored)
{
    return fromRawValue<RemindersViewMode>(stored).value_or(RemindersViewMode::list);
}

QString symbolName(RemindersViewMode mode)
{
    return mode == RemindersViewMode::list ? QStringLiteral("list.bullet.rectangle.portrait") : QStringLiteral("calendar");
}

QString title(RemindersViewMode mode)
{
    return mode == RemindersViewMode::list ? QStringLiteral("List") : QStringLiteral("Calendar");
}

QString accessibilityLabel(RemindersViewMode mode)
{
    return mode == RemindersViewMode::list ? QStringLiteral("List view") : QStringLiteral("Calendar view");
}

} // namespace RemindersViewModes

namespace RemindersCalendarRanges {

RemindersCalendarRange fromStored(QStringView stored)
{
    return fromRawValue<RemindersCalendarRange>(stored).value_or(RemindersCalendarRange::month);
}

QString title(RemindersCalendarRange range)
{
    return range == RemindersCalendarRange::week ? QStringLiteral("Week") : QStringLiteral("Month");
}

} // namespace RemindersCalendarRanges

} // namespace vantle
