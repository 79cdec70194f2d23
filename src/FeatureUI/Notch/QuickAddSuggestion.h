#pragma once

#include "FeatureUI/Services/QuickAddKind.h"

#include <QString>

namespace vantle {

// The search overlay's offer to create the typed line; `title` is the whole
// text of the row.
struct QuickAddSuggestion {
    QuickAddKind kind = QuickAddKind::reminder;
    QString title;

    // The kind's raw value immediately followed by the title.
    [[nodiscard]] QString id() const { return rawValue(kind) + title; }
    friend bool operator==(const QuickAddSuggestion&, const QuickAddSuggestion&) = default;
};

} // namespace vantle
