/*
 * Divides the bounds into equal shares and spans a bar over its columns.
 */
#include "FeatureUI/Calendar/DaySpanRowLayout.h"

#include <algorithm>
#include <cmath>

namespace vantle {

QRectF DaySpanRowLayout::place(int lower, int upper, const QRectF& bounds) const
{
    const int count = std::max(columnCount, 1);
    const double share = bounds.width() / count;
    const double x = bounds.left() + lower * share;
    double width = (upper - lower) * share - gap;
    // Seven columns over 700 with gap 4 place [1, 3) at 100, 196 wide.
    if (!(width > 0) || std::isnan(width))
        width = 0;
    return QRectF(x, bounds.top(), width, bounds.height());
}

} // namespace vantle
