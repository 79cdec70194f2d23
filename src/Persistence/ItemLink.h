#pragma once

#include "CoreModels/ItemRef.h"

#include <QDateTime>

namespace vantle {

// One undirected link between two items; `source` is the first argument of
// the call that made it.
struct ItemLink {
    qint64 id = 0;
    ItemRef source;
    ItemRef target;
    QDateTime createdAt;

    // The end that is not `from`: `target` when `from` is the source, else `source`.
    [[nodiscard]] const ItemRef& otherEnd(const ItemRef& from) const { return from == source ? target : source; }

    friend bool operator==(const ItemLink&, const ItemLink&) = default;
};

[[nodiscard]] size_t qHash(const ItemLink& value, size_t seed = 0);

} // namespace vantle
