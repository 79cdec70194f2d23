/*
 * Converts a note's logged state to and from JSON, body optional.
 */
#include "Actions/NoteSnapshot.h"

namespace vantle {

nlohmann::json toJson(const NoteSnapshot& value, const JsonCoding& coding)
{
    return JsonObjectWriter(coding).setIfPresent("document", value.document).set("summary", value.summary).take();
}

void fromJson(const nlohmann::json& json, NoteSnapshot& value, const JsonCoding& coding)
{
    const JsonObjectReader reader(json, coding);
    value.summary = reader.required<NoteSummary>("summary");
    // Assigned even when absent, so a reused `value` keeps no earlier body.
    value.document = reader.optional<NoteDocument>("document");
}

} // namespace vantle
