/*
 * Reads the list filter and computes the hash across the query's three cases.
 */
#include "CoreModels/ReminderQuery.h"

#include "CoreModels/Hashing.h"

namespace vantle {

const std::optional<QSet<QString>>& ReminderQuery::listIDs() const
{
    // The explicit return type keeps this a reference into the query; a deduced one would return a
    // copy that dies at once.
    return std::visit([](const auto& query) -> const std::optional<QSet<QString>>& { return query.listIDs; }, value);
}

size_t qHash(const ReminderQuery& value, size_t seed)
{
    HashBuilder hash(seed);
    // The case index goes in first, so equal bounds in different cases feed different input. The
    // last branch assumes the only case left is `All`.
    hash.add(value.value.index());
    if (const auto* incomplete = std::get_if<ReminderQuery::Incomplete>(&value.value))
        hash.addAll(incomplete->dueFrom, incomplete->dueTo, incomplete->listIDs);
    else if (const auto* completed = std::get_if<ReminderQuery::Completed>(&value.value))
        hash.addAll(completed->from, completed->to, completed->listIDs);
    else
        hash.add(std::get<ReminderQuery::All>(value.value).listIDs);
    return hash.value();
}

} // namespace vantle
