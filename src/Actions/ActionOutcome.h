#pragma once

#include "CoreModels/ItemRef.h"

#include <QString>

#include <optional>

namespace vantle {

// What a performed action tells the caller: the entry it wrote (none when an
// existing meeting note was opened), the item it created or changed and the
// summary the toast shows.
struct ActionOutcome {
    std::optional<qint64> logID;
    ItemRef item;
    QString summary;
    bool isUndoable = false;
    bool openedExisting = false;

    friend bool operator==(const ActionOutcome&, const ActionOutcome&) = default;
};

[[nodiscard]] size_t qHash(const ActionOutcome& value, size_t seed = 0);

} // namespace vantle
