/*
 * Hashes one calendar or reminder list and carries it to and from JSON. Six keys are written each
 * time and required on reading. The list of unreadable files is written only when it has entries
 * and read with an empty default, so a value without any survives the round trip.
 */
#include "CoreModels/CalendarSummary.h"

#include "CoreModels/Hashing.h"

namespace vantle {

size_t qHash(const CalendarSummary& value, size_t seed)
{
    return hashFields(
        seed, value.id, value.title, value.colorHex, value.source, value.entity, value.allowsContentModifications, value.unreadableFiles);
}

nlohmann::json toJson(const CalendarSummary& value, const JsonCoding& coding)
{
    JsonObjectWriter writer(coding);
    writer.set("id", value.id)
        .set("title", value.title)
        .set("colorHex", value.colorHex)
        .set("source", value.source)
        .set("entity", value.entity)
        .set("allowsContentModifications", value.allowsContentModifications);
    // Only while there are any: what was stored before reads the same.
    if (!value.unreadableFiles.isEmpty())
        writer.set("unreadableFiles", value.unreadableFiles);
    return writer.take();
}

void fromJson(const nlohmann::json& json, CalendarSummary& value, const JsonCoding& coding)
{
    const JsonObjectReader reader(json, coding);
    // The initialisers are positional, so they must keep the order in which the struct declares
    // its fields.
    value = CalendarSummary {
        reader.required<QString>("id"),
        reader.required<QString>("title"),
        reader.required<QString>("colorHex"),
        reader.required<CalendarSourceSummary>("source"),
        reader.required<CalendarEntity>("entity"),
        reader.required<bool>("allowsContentModifications"),
        reader.optionalOr<QStringList>("unreadableFiles", {}),
    };
}

} // namespace vantle
