/*
 * Hashes a reminder over the fields its equality compares, with 0 standing in for an absent due.
 */
#include "QuickAdd/ParsedReminder.h"

#include <QHashFunctions>

namespace vantle {

size_t qHash(const ParsedReminder& value, size_t seed)
{
    const size_t due = value.due ? qHash(*value.due, seed) : 0;
    return qHashMulti(
        seed, value.title, due, value.listName.has_value(), value.listName.value_or(QString()), static_cast<int>(value.priority));
}

} // namespace vantle
