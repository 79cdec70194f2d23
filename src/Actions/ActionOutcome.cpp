/*
 * Hashes the members the defaulted equality compares, so equal outcomes get equal hashes.
 */
#include "Actions/ActionOutcome.h"

#include "CoreModels/Hashing.h"

namespace vantle {

size_t qHash(const ActionOutcome& value, size_t seed)
{
    return hashFields(seed, value.logID, value.item, value.summary, value.isUndoable, value.openedExisting);
}

} // namespace vantle
