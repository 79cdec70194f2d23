/*
 * Hashes the same four fields that operator== compares, so equal links hash alike.
 */
#include "Persistence/ItemLink.h"

#include "CoreModels/Hashing.h"

namespace vantle {

size_t qHash(const ItemLink& value, size_t seed)
{
    return HashBuilder(seed).addAll(value.id, value.source, value.target, value.createdAt).value();
}

} // namespace vantle
