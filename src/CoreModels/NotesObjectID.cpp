/*
 * Hashes a notes identifier and converts it to and from JSON, where the primary key and UUID are
 * kept as well.
 */
#include "CoreModels/NotesObjectID.h"

#include "CoreModels/Hashing.h"

namespace vantle {

size_t qHash(const NotesObjectID& value, size_t seed)
{
    // Must stay limited to the one field equality compares, or equal ids could land in different
    // hash buckets.
    return hashFields(seed, value.appleScriptID);
}

nlohmann::json toJson(const NotesObjectID& value, const JsonCoding& coding)
{
    return JsonObjectWriter(coding)
        .set("appleScriptID", value.appleScriptID)
        .setIfPresent("storePrimaryKey", value.storePrimaryKey)
        .setIfPresent("uuid", value.uuid)
        .take();
}

void fromJson(const nlohmann::json& json, NotesObjectID& value, const JsonCoding& coding)
{
    const JsonObjectReader reader(json, coding);
    value = NotesObjectID { reader.required<QString>("appleScriptID"), reader.optional<qint64>("storePrimaryKey"),
        reader.optional<QString>("uuid") };
}

} // namespace vantle
