/*
 * Hashes a NoteComplexity from its reasons, which are its only field.
 */
#include "CoreModels/NoteComplexity.h"

#include "CoreModels/Hashing.h"

namespace vantle {

size_t qHash(const NoteComplexity& value, size_t seed)
{
    return hashFields(seed, value.reasons);
}

} // namespace vantle
