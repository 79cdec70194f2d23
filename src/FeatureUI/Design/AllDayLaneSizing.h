#pragma once

#include <optional>

namespace vantle {

// The height rules of a band of rows that the user sizes by dragging its
// bottom edge: a whole number of rows between a minimum and a maximum,
// or the content's own height until a row count was chosen. Pure.
struct AllDayLaneSizing {
    double rowHeight = 0;
    double rowSpacing = 0;
    double padding = 0; // above and below the rows
    double minimumRows = 1;
    double maximumRows = 1;

    // Of n rows: n × (rowHeight + rowSpacing) − rowSpacing + 2 × padding.
    [[nodiscard]] double height(double rows) const { return rows * (rowHeight + rowSpacing) - rowSpacing + 2 * padding; }
    // The drag height, else the stored rows when above 0, else the content
    // height plus the padding; always within the minimum and maximum rows.
    [[nodiscard]] double height(std::optional<double> dragging, double storedRows, double contentHeight) const;
    // The whole row count (halves away from zero) a height stands for, within the limits.
    [[nodiscard]] int rows(double height) const;
};

} // namespace vantle
