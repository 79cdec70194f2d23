/*
 * Turns a drag, a stored row count or the content's height into a band height, and a height back
 * into a row count.
 */
#include "FeatureUI/Design/AllDayLaneSizing.h"

#include <algorithm>
#include <cmath>

namespace vantle {

double AllDayLaneSizing::height(std::optional<double> dragging, double storedRows, double contentHeight) const
{
    double value = contentHeight + 2 * padding;
    if (dragging)
        value = *dragging;
    else if (storedRows > 0)
        value = height(storedRows);
    return std::clamp(value, height(minimumRows), std::max(height(minimumRows), height(maximumRows)));
}

int AllDayLaneSizing::rows(double value) const
{
    const double clamped = std::clamp(value, height(minimumRows), std::max(height(minimumRows), height(maximumRows)));
    const double pitch = rowHeight + rowSpacing;
    // Inverts height(): rows of 20 with spacing 4 and padding 6 give 80 for three, and (80 - 12 +
    // 4) / 24 = 3.
    const double count = pitch > 0 ? std::round((clamped - 2 * padding + rowSpacing) / pitch) : minimumRows;
    return static_cast<int>(std::clamp(count, std::ceil(minimumRows), std::floor(maximumRows)));
}

} // namespace vantle
