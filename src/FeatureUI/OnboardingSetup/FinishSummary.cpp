/*
 * Builds the finish page's texts and its moving stars from the arguments alone. The access rows
 * keep a fixed order, because they are appended from a literal list.
 */
#include "FeatureUI/OnboardingSetup/FinishSummary.h"

#include <cmath>
#include <numbers>

namespace vantle {

FinishSummary FinishSummary::make(const std::function<PermissionState(Permission)>& status, int hotkeyCount, const QString& accentName,
    const QString& modeName, const QString& hotkeyText)
{
    FinishSummary summary;
    for (const Permission permission : { Permission::calendars, Permission::reminders, Permission::fullDiskAccess }) {
        AccessRow row;
        row.permission = permission;
        row.name = permission == Permission::calendars ? QStringLiteral("Calendars")
            : permission == Permission::reminders      ? QStringLiteral("Reminders")
                                                       : QStringLiteral("Notes");
        // An empty status function is tested first, since calling it would throw; each row then
        // reads as not granted.
        row.granted = status && status(permission) == PermissionState::granted;
        summary.access.append(row);
    }
    // The count decides whether a hotkey is set, so hotkeyText is ignored when the count is below
    // 1.
    const bool hasHotkey = hotkeyCount >= 1;
    summary.hotkeyTitle = !hasHotkey ? QStringLiteral("Not set yet") : hotkeyText.isEmpty() ? QStringLiteral("Set") : hotkeyText;
    summary.hotkeyDetail = hasHotkey ? QStringLiteral("Ready to use from any app.") : QStringLiteral("Add it in Settings › Notch.");
    summary.lookLine = QStringLiteral("%1, %2").arg(accentName, modeName);
    return summary;
}

FinishStar FinishStar::at(int index, double t)
{
    // p swings between 0 and 1 and drives both size and opacity: scale runs from 0.625 to 1,
    // opacity from 0.4 to 1.
    const double p = 0.5 + 0.5 * std::sin(1.7 * index + 2.4 * t);
    // Indices lie 60 degrees apart, and a full turn takes about 10.5 s.
    const double a = 0.6 * t + 2 * std::numbers::pi * index / 6;
    FinishStar star;
    star.x = 100 * std::cos(a);
    star.y = 100 * std::sin(a);
    star.scale = (10 + 6 * p) / 16;
    star.opacity = 0.4 + 0.6 * p;
    return star;
}

} // namespace vantle
