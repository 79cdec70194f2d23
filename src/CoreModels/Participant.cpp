/*
 * Hashes an event participant and converts it to and from JSON, with name and email optional and
 * the other three fields required on reading.
 */
#include "CoreModels/Participant.h"

#include "CoreModels/Hashing.h"

namespace vantle {

size_t qHash(const Participant& value, size_t seed)
{
    return hashFields(seed, value.name, value.email, value.role, value.status, value.isCurrentUser);
}

nlohmann::json toJson(const Participant& value, const JsonCoding& coding)
{
    return JsonObjectWriter(coding)
        .setIfPresent("name", value.name)
        .setIfPresent("email", value.email)
        .set("role", value.role)
        .set("status", value.status)
        .set("isCurrentUser", value.isCurrentUser)
        .take();
}

void fromJson(const nlohmann::json& json, Participant& value, const JsonCoding& coding)
{
    const JsonObjectReader reader(json, coding);
    // Filled by position: name and email are both optional strings, so exchanging them would
    // compile and silently mix up the two.
    value = Participant { reader.optional<QString>("name"), reader.optional<QString>("email"), reader.required<Participant::Role>("role"),
        reader.required<Participant::Status>("status"), reader.required<bool>("isCurrentUser") };
}

} // namespace vantle
