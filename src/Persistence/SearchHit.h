#pragma once

#include "CoreModels/ItemRef.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace vantle {

// One search result, best match first in a result list.
struct SearchHit {
    ItemRef item;
    QString title;
    QString snippet; // the title when the body gives no snippet
    std::optional<QString> container;
    std::optional<QDateTime> dateStart;
    std::optional<QDateTime> dateEnd;

    friend bool operator==(const SearchHit&, const SearchHit&) = default;
};

[[nodiscard]] size_t qHash(const SearchHit& value, size_t seed = 0);

} // namespace vantle
