/*
 * Hashes a folder and codes it in JSON, using all five of its fields.
 */
#include "CoreModels/NoteFolder.h"

#include "CoreModels/Hashing.h"

namespace vantle {

size_t qHash(const NoteFolder& value, size_t seed)
{
    return hashFields(seed, value.id, value.name, value.accountID, value.parentID, value.kind);
}

nlohmann::json toJson(const NoteFolder& value, const JsonCoding& coding)
{
    // `parentID` is the only optional field, so a folder at the top of its account is written
    // without that key.
    return JsonObjectWriter(coding)
        .set("id", value.id)
        .set("name", value.name)
        .set("accountID", value.accountID)
        .setIfPresent("parentID", value.parentID)
        .set("kind", value.kind)
        .take();
}

void fromJson(const nlohmann::json& json, NoteFolder& value, const JsonCoding& coding)
{
    const JsonObjectReader reader(json, coding);
    // Filled by position, in declaration order. `id` and `accountID` have the same type, so the
    // compiler would not notice if they were swapped.
    value
        = NoteFolder { reader.required<NotesObjectID>("id"), reader.required<QString>("name"), reader.required<NotesObjectID>("accountID"),
              reader.optional<NotesObjectID>("parentID"), reader.required<NoteFolder::Kind>("kind") };
}

} // namespace vantle
