/*
 * Hashes a labelled date from the two fields its equality compares.
 */
#include "CoreModels/ContactLabeledDate.h"

#include "CoreModels/Hashing.h"

namespace vantle {

size_t qHash(const ContactLabeledDate& value, size_t seed)
{
    return hashFields(seed, value.label, value.date);
}

} // namespace vantle
