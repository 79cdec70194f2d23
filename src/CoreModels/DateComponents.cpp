/*
 * Hashes year, month and day, the three parts its equality compares.
 */
#include "CoreModels/DateComponents.h"

#include "CoreModels/Hashing.h"

namespace vantle {

size_t qHash(const DateComponents& value, size_t seed)
{
    return hashFields(seed, value.year, value.month, value.day);
}

} // namespace vantle
