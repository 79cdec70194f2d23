/*
 * Hashes a labelled text from the two fields its equality compares.
 */
#include "CoreModels/ContactLabeledValue.h"

#include "CoreModels/Hashing.h"

namespace vantle {

size_t qHash(const ContactLabeledValue& value, size_t seed)
{
    return hashFields(seed, value.label, value.value);
}

} // namespace vantle
