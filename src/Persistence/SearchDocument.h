#pragma once

#include "CoreModels/ItemRef.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace vantle {

// One entry of the full-text index: an event, reminder or note.
struct SearchDocument {
    ItemRef item;
    QString title;
    QString body;
    std::optional<QString> container; // calendar, list or folder name
    std::optional<QDateTime> dateStart;
    std::optional<QDateTime> dateEnd;
    QDateTime updatedAt;
    // The item has no date of its own, so `updatedAt` is the time of the
    // pass that built the document. An entry that differs from it only there
    // is unchanged: it keeps the time it was first written, and a later start
    // over the same item writes nothing.
    bool updatedAtIsPassTime = false;

    friend bool operator==(const SearchDocument&, const SearchDocument&) = default;
};

[[nodiscard]] size_t qHash(const SearchDocument& value, size_t seed = 0);

} // namespace vantle
