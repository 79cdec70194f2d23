#include "Actions/UndoConflict.h"

#include "CoreModels/Hashing.h"

namespace vantle {

size_t qHash(const UndoConflict& value, size_t seed)
{
    return hashFields(seed, value.entryID, value.summary, value.changes);
}

} // namespace vantle
