#pragma once

#include "FeatureUI/Focus/FocusCelebrationStyle.h"

namespace vantle {

class UserDefaults;

// The celebration's view is FocusCelebrationView.qml; this is its sound
// preparation, which the overlay window calls each time the focus timer
// becomes active so the stored style's cues are ready when the run ends.
class FocusCelebrationView
{
public:
    FocusCelebrationView() = delete;

    [[nodiscard]] static QString playsSoundKey() { return QStringLiteral("focus.celebrationPlaysSound"); }
    // On unless the key holds the Boolean false.
    [[nodiscard]] static bool playsSound(const UserDefaults& defaults);

    // Starts rendering the style's cues and returns at once; nothing when
    // sounds are off. The styles without views of their own yet deal the
    // card, so they prepare its cues.
    static void prepare(FocusCelebrationStyle style, double volume, const UserDefaults& defaults);
};

} // namespace vantle
