/*
 * Converts a list with its reminders to and from the JSON undo restores it from.
 */
#include "Actions/ReminderListSnapshot.h"

namespace vantle {

nlohmann::json toJson(const ReminderListSnapshot& value, const JsonCoding& coding)
{
    return JsonObjectWriter(coding).set("list", value.list).set("reminders", value.reminders).take();
}

void fromJson(const nlohmann::json& json, ReminderListSnapshot& value, const JsonCoding& coding)
{
    const JsonObjectReader reader(json, coding);
    value.list = reader.required<CalendarSummary>("list");
    // Required, so even a list without reminders must carry this key.
    value.reminders = reader.required<QList<Reminder>>("reminders");
}

} // namespace vantle
