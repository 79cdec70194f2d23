#pragma once

#include "Actions/FieldChange.h"

#include <QList>
#include <QString>

namespace vantle {

// Why an undo was refused: the item changed after the entry was written.
// `changes` is never empty and keeps the order of the comparisons.
struct UndoConflict {
    qint64 entryID = 0;
    QString summary;
    QList<FieldChange> changes;

    friend bool operator==(const UndoConflict&, const UndoConflict&) = default;
};

[[nodiscard]] size_t qHash(const UndoConflict& value, size_t seed = 0);

} // namespace vantle
