/*
 * Reacts to a finished run by trying the hooks in a fixed order. A celebration that returns true
 * ends the call; otherwise the uncelebrated-run hook, the sound and the toast follow. Each hook is
 * tested first, because calling an empty std::function throws.
 */
#include "FeatureUI/Focus/FocusFinishHandler.h"

#include "Platform/UserDefaults.h"

#include <algorithm>
#include <cmath>

namespace vantle {

const QString FocusFinishHandler::kToast = QStringLiteral("Focus timer finished");
const QString FocusFinishHandler::kStyleOff = QStringLiteral("off");
const QString FocusFinishHandler::kDefaultStyle = QStringLiteral("liquidDrop");

int FocusFinishHandler::runMinutes(double durationSeconds)
{
    const double minutes = std::round(durationSeconds / 60.0);
    // NaN would pass through the clamp, and casting it to int is undefined. For finite input, 90 s
    // gives 1.5 and rounds to 2, while 20 s rounds to 0 and is raised to 1.
    if (!std::isfinite(minutes))
        return 1;
    return static_cast<int>(std::clamp(minutes, 1.0, double(std::numeric_limits<int>::max())));
}

void FocusFinishHandler::operator()(double durationSeconds, const UserDefaults& defaults) const
{
    // An unset hook counts as not in front.
    const bool inFront = isFocusModeInForeground && isFocusModeInForeground();
    const int minutes = runMinutes(durationSeconds);
    if (!inFront && celebrate) {
        const QString stored = defaults.stringValue(styleKey()).valueOr(QString());
        if (stored != kStyleOff) {
            // A missing text, or one naming no style, celebrates in the default style.
            if ((!stored.isEmpty() && celebrate(minutes, stored)) || celebrate(minutes, kDefaultStyle))
                return;
        }
    }
    if (endedWithoutCelebration)
        endedWithoutCelebration(minutes);
    if (playCompletionSound)
        playCompletionSound();
    if (showToast)
        showToast(kToast, 5);
}

} // namespace vantle
