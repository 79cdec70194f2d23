#pragma once

#include <QRectF>

namespace vantle {

// Places the bars of one all-day row over equal day columns: a bar over
// the half-open column range starts on its first column's leading edge and
// ends `gap` before its last column's trailing edge. Nothing is clamped to
// the bounds. Pure and stateless.
struct DaySpanRowLayout {
    int columnCount = 1;
    double gap = 0;

    // The frame a bar over [lower, upper) is placed in; a count below 1 is one column.
    [[nodiscard]] QRectF place(int lower, int upper, const QRectF& bounds) const;
};

} // namespace vantle
