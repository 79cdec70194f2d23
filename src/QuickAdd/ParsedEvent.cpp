/*
 * Hashes an event over the same fields its equality compares, so equal events hash alike.
 */
#include "QuickAdd/ParsedEvent.h"

#include <QHashFunctions>

namespace vantle {

size_t qHash(const ParsedEvent& value, size_t seed)
{
    return qHashMulti(seed, value.title, value.start, value.end.value_or(QDateTime()), value.isAllDay, value.location.has_value(),
        value.location.value_or(QString()));
}

} // namespace vantle
