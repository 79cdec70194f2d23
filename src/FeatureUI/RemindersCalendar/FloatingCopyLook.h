#pragma once

#include "FeatureUI/RemindersCalendar/RemindersCalendarDrag.h"

namespace vantle {

// How the floating copy of a dragged card or a moved hour-grid block is
// drawn: its shadow, scales, turn and opacity. The copy shrinks and fades
// while it rests on a period arrow (not once a card is released), and its
// shadow drops once it is let go. Pure.
struct FloatingCopyLook {
    double shadowOpacity = 0;
    double shadowRadius = 0;
    double shadowOffsetY = 0;
    double scale = 1; // the whole copy's scale about its centre
    double tilt = 0; // degrees
    double opacity = 1;
    bool selected = false;

    [[nodiscard]] static FloatingCopyLook of(const ReminderFlight& flight);
    [[nodiscard]] static FloatingCopyLook of(const GridMoveOperation& move);

    friend bool operator==(const FloatingCopyLook&, const FloatingCopyLook&) = default;
};

} // namespace vantle
