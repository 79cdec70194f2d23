/*
 * Turns a due that is either a day or an instant into one comparable moment, a hash and a tagged
 * JSON object. Each function branches on which alternative the variant holds.
 */
#include "CoreModels/ReminderDue.h"

#include "CoreModels/Hashing.h"

namespace vantle {

std::optional<QDateTime> ReminderDue::referenceDate(const CalendarHelper& calendar) const
{
    if (const auto* instant = asDateTime())
        return *instant;
    return std::get<LocalDate>(value).startDate(calendar);
}

size_t qHash(const ReminderDue& value, size_t seed)
{
    return hashFields(seed, value.value);
}

nlohmann::json toJson(const ReminderDue& value, const JsonCoding& coding)
{
    if (const auto* day = value.asDate())
        return writeJsonCaseValue("date", *day, coding);
    return writeJsonCaseValue("dateTime", *value.asDateTime(), coding);
}

void fromJson(const nlohmann::json& json, ReminderDue& value, const JsonCoding& coding)
{
    // The index is the position in this list of names, so index 0 means "date". The names must
    // match those toJson writes.
    const JsonCase found = readJsonCase(json, { "date", "dateTime" });
    const JsonObjectReader payload(found.payload, coding);
    if (found.index == 0)
        value = ReminderDue::date(payload.required<LocalDate>("_0"));
    else
        value = ReminderDue::dateTime(payload.required<QDateTime>("_0"));
}

} // namespace vantle
