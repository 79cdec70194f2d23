/*
 * Compares every setting, taking the virtual notch's width and height as separate doubles, so that
 * even a tiny change gets past the early return in the controller's setMetrics.
 */
#include "NotchKit/NotchMetrics.h"

namespace vantle {

bool operator==(const NotchMetrics& a, const NotchMetrics& b)
{
    return a.expandedWidth == b.expandedWidth && a.expandedHeight == b.expandedHeight && a.collapsedCornerRadius == b.collapsedCornerRadius
        && a.expandedCornerRadius == b.expandedCornerRadius && a.virtualNotchSize.width() == b.virtualNotchSize.width()
        && a.virtualNotchSize.height() == b.virtualNotchSize.height() && a.hoverDelay == b.hoverDelay && a.exitDelay == b.exitDelay
        && a.collapseDuration == b.collapseDuration && a.reduceMotion == b.reduceMotion;
}

} // namespace vantle
