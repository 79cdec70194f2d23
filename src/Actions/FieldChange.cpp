/*
 * Combines the three texts equality compares, so equal changes hash alike.
 */
#include "Actions/FieldChange.h"

#include "CoreModels/Hashing.h"

namespace vantle {

size_t qHash(const FieldChange& value, size_t seed)
{
    return hashFields(seed, value.field, value.logged, value.current);
}

} // namespace vantle
