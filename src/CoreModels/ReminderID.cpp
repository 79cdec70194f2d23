/*
 * Hashes a reminder's identity and converts it to and from JSON.
 */
#include "CoreModels/ReminderID.h"

#include "CoreModels/Hashing.h"

namespace vantle {

size_t qHash(const ReminderID& value, size_t seed)
{
    // Must use just the field that equality uses. Two ids that differ only in external identifier
    // are equal, and sets and hash maps need them to hash alike.
    return hashFields(seed, value.calendarItemIdentifier);
}

nlohmann::json toJson(const ReminderID& value, const JsonCoding& coding)
{
    return JsonObjectWriter(coding)
        .set("calendarItemIdentifier", value.calendarItemIdentifier)
        .setIfPresent("externalIdentifier", value.externalIdentifier)
        .take();
}

void fromJson(const nlohmann::json& json, ReminderID& value, const JsonCoding& coding)
{
    const JsonObjectReader reader(json, coding);
    value = ReminderID { reader.required<QString>("calendarItemIdentifier"), reader.optional<QString>("externalIdentifier") };
}

} // namespace vantle
