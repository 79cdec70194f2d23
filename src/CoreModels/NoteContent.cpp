/*
 * Hashes a loaded note body from its document, truncation flag and source.
 */
#include "CoreModels/NoteContent.h"

#include "CoreModels/Hashing.h"

namespace vantle {

size_t qHash(const NoteContent& value, size_t seed)
{
    return hashFields(seed, value.document, value.isTruncated, value.source);
}

} // namespace vantle
