/*
 * Hashes an item reference and maps it to and from a two-key JSON object.
 */
#include "CoreModels/ItemRef.h"

#include "CoreModels/Hashing.h"

namespace vantle {

size_t qHash(const ItemRef& value, size_t seed)
{
    return hashFields(seed, value.kind, value.id);
}

nlohmann::json toJson(const ItemRef& value, const JsonCoding& coding)
{
    return JsonObjectWriter(coding).set("kind", value.kind).set("id", value.id).take();
}

void fromJson(const nlohmann::json& json, ItemRef& value, const JsonCoding& coding)
{
    const JsonObjectReader reader(json, coding);
    // Both reads finish before the assignment, so a failing key leaves value untouched.
    value = ItemRef { reader.required<ItemKind>("kind"), reader.required<QString>("id") };
}

} // namespace vantle
