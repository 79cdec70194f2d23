/*
 * Hashes a calendar source and carries it to and from JSON; the two keys written are the same two
 * required on reading.
 */
#include "CoreModels/CalendarSourceSummary.h"

#include "CoreModels/Hashing.h"

namespace vantle {

size_t qHash(const CalendarSourceSummary& value, size_t seed)
{
    return hashFields(seed, value.id, value.title);
}

nlohmann::json toJson(const CalendarSourceSummary& value, const JsonCoding& coding)
{
    return JsonObjectWriter(coding).set("id", value.id).set("title", value.title).take();
}

void fromJson(const nlohmann::json& json, CalendarSourceSummary& value, const JsonCoding& coding)
{
    const JsonObjectReader reader(json, coding);
    // The new value is built in full before it replaces the old one.
    value = CalendarSourceSummary { reader.required<QString>("id"), reader.required<QString>("title") };
}

} // namespace vantle
