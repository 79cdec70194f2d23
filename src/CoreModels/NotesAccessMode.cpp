/*
 * Hashes the access mode by its active alternative and the data that alternative carries.
 */
#include "CoreModels/NotesAccessMode.h"

#include "CoreModels/Hashing.h"

namespace vantle {

size_t qHash(const NotesAccessMode& value, size_t seed)
{
    HashBuilder hash(seed);
    // The index comes first, so `Full`, which has no data, still contributes something.
    hash.add(value.value.index());
    if (const auto* limited = std::get_if<NotesAccessMode::Limited>(&value.value))
        hash.add(limited->reason);
    else if (const auto* unavailable = std::get_if<NotesAccessMode::Unavailable>(&value.value))
        hash.add(unavailable->message);
    return hash.value();
}

} // namespace vantle
