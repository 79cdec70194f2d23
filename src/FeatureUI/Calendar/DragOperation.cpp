/*
 * Reads a conversion's column whichever kind its target is, and compares two drags as drawn.
 */
#include "FeatureUI/Calendar/DragOperation.h"

#include "CoreModels/Overloaded.h"

namespace vantle {

int DragOperation::Conversion::column() const
{
    return std::visit(
        Overloaded { [](const AllDay& allDay) { return allDay.column; }, [](const Timed& timed) { return timed.column; } }, target);
}

bool DragOperation::movesBlock(const DragOperation& other) const
{
    // Differences in sourceDayStart, isDuplicate, isLanded or the original times alone don't
    // count.
    return !(eventID == other.eventID) || currentStart != other.currentStart || currentEnd != other.currentEnd
        || dayOffset != other.dayOffset || kind != other.kind || conversion != other.conversion;
}

} // namespace vantle
