/*
 * Turns the state of a dragged card or a moved grid block into drawing values, taking a shadow
 * factor from the release and a calm flag from the arrow.
 */
#include "FeatureUI/RemindersCalendar/FloatingCopyLook.h"

namespace vantle {

FloatingCopyLook FloatingCopyLook::of(const ReminderFlight& flight)
{
    const double r = flight.isReleased ? 0.35 : 1;
    const bool calm = !flight.hoverChevron || flight.isReleased;
    FloatingCopyLook look;
    look.shadowOpacity = 0.35 * r;
    look.shadowRadius = 22 * r;
    look.shadowOffsetY = 14 * r;
    // A card multiplies its own scale: 1.05 over an arrow is drawn at 0.84.
    look.scale = flight.scale * (calm ? 1 : 0.8);
    look.tilt = flight.tilt;
    look.opacity = calm ? flight.opacity : 0.55 * flight.opacity;
    look.selected = false;
    return look;
}

FloatingCopyLook FloatingCopyLook::of(const GridMoveOperation& move)
{
    const double r = move.isLanded ? 0.3 : 1;
    const bool calm = !move.hoverChevron;
    FloatingCopyLook look;
    look.shadowOpacity = 0.3 * r;
    look.shadowRadius = 14 * r;
    look.shadowOffsetY = 8 * r;
    // A block over an arrow takes 0.8 outright, whatever its own scale.
    look.scale = calm ? move.scale : 0.8;
    look.opacity = calm ? move.opacity : 0.55;
    look.selected = !move.isLanded;
    return look;
}

} // namespace vantle
