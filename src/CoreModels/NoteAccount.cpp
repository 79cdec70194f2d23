/*
 * Hashes an account and codes it in JSON, using both of its fields throughout.
 */
#include "CoreModels/NoteAccount.h"

#include "CoreModels/Hashing.h"

namespace vantle {

size_t qHash(const NoteAccount& value, size_t seed)
{
    return hashFields(seed, value.id, value.name);
}

nlohmann::json toJson(const NoteAccount& value, const JsonCoding& coding)
{
    return JsonObjectWriter(coding).set("id", value.id).set("name", value.name).take();
}

void fromJson(const nlohmann::json& json, NoteAccount& value, const JsonCoding& coding)
{
    const JsonObjectReader reader(json, coding);
    // The reads fill the fields by position, so they must keep the order in which NoteAccount
    // declares them.
    value = NoteAccount { reader.required<NotesObjectID>("id"), reader.required<QString>("name") };
}

} // namespace vantle
