#pragma once

#include "NotchKit/NotchState.h"

#include <QSizeF>

namespace vantle {

// Every size, delay and animation setting of the notch panel. Lengths compare
// exactly (a NaN equals nothing, itself included), unlike QSizeF's fuzzy ==.
struct NotchMetrics {
    double expandedWidth = 0;
    double expandedHeight = 0;
    double collapsedCornerRadius = 0;
    double expandedCornerRadius = 0;
    QSizeF virtualNotchSize;
    NotchDuration hoverDelay {};
    NotchDuration exitDelay {};
    NotchDuration collapseDuration {};
    bool reduceMotion = false;

    friend bool operator==(const NotchMetrics& a, const NotchMetrics& b);
};

} // namespace vantle
