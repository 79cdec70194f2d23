/*
 * Computes where a dragged row would land and how far the other rows shift, from the starting
 * slot, the translation and the row pitch. shift relies on target, so the gap shown matches the
 * landing place.
 */
#include "FeatureUI/MainWindow/SidebarReorder.h"

#include <algorithm>
#include <cmath>

namespace vantle {

int SidebarReorderDrag::target() const
{
    if (!(pitch > 0) || slot.count <= 0)
        return slot.index;
    // std::round rounds halves away from zero.
    const double steps = std::round(translation / pitch);
    // Clamped as a double, before the cast, because converting an out-of-range double to int is
    // undefined.
    const double landed = static_cast<double>(slot.index) + steps;
    return static_cast<int>(std::clamp(landed, 0.0, static_cast<double>(slot.count - 1)));
}

double SidebarReorderDrag::shift(const SidebarReorderSlot& row) const
{
    if (row.section != slot.section || row.id == slot.id || !(pitch > 0))
        return 0;
    const int landing = target();
    // With a row dragged from 1 to 3, rows 2 and 3 move up one pitch and row 0 stays.
    if (slot.index < row.index && row.index <= landing)
        return -pitch;
    if (landing <= row.index && row.index < slot.index)
        return pitch;
    return 0;
}

double SidebarReorderDrag::clampedTranslation(double translation, const SidebarReorderSlot& slot, double pitch)
{
    if (!(pitch > 0) || !std::isfinite(translation))
        return 0;
    // Index 1 of 4 with pitch 40 gives -60 to 100. At 100 the 2.5 steps round to 3, landing on 4,
    // which target then clamps to 3.
    const double low = -(slot.index + 0.5) * pitch;
    const double high = (slot.count - slot.index - 0.5) * pitch;
    return std::clamp(translation, low, std::max(low, high));
}

} // namespace vantle
