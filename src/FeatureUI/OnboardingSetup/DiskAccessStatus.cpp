/*
 * Derives what the disk access step shows from values passed in: its status, the remaining poll
 * time and the animated settings miniature. Nothing is stored between calls, so the caller
 * supplies the times and flags afresh.
 */
#include "FeatureUI/OnboardingSetup/DiskAccessStatus.h"

#include "FeatureUI/Onboarding/OnboardingModel.h"
#include "FeatureUI/OnboardingKit/OnboardingSchedules.h"

#include <algorithm>
#include <cmath>

namespace vantle {

DiskAccessStatus DiskAccessStatus::make(PermissionState state, bool isPolling, bool timedOut, bool returnedWithout)
{
    DiskAccessStatus status;
    status.openedFolder = isPolling || timedOut || returnedWithout;
    // The order of the branches is the priority: granted, then timed out, then returned without
    // access, then polling. When none applies the defaults stay, idle with the hint.
    if (state == PermissionState::granted) {
        status.situation = Situation::granted;
        status.area = Area::unlocked;
        status.openedFolder = true;
        status.granted = true;
        status.showsTile = false;
    } else if (timedOut || returnedWithout) {
        status.situation = timedOut ? Situation::timedOut : Situation::returnedWithout;
        status.area = Area::restart;
    } else if (isPolling) {
        status.situation = Situation::polling;
        status.area = Area::countdown;
    }
    return status;
}

qint64 DiskAccessCountdown::secondsLeft(const QDateTime& startedAt, const QDateTime& now)
{
    const qint64 window = OnboardingModel::kPollWindowSeconds;
    const double elapsed = static_cast<double>(startedAt.msecsTo(now)) / 1000.0;
    // Truncation drops a started second: with a window of 300, 0.2 s elapsed leaves 299.8 and
    // shows 299.
    const double left = std::trunc(static_cast<double>(window) - elapsed);
    return static_cast<qint64>(std::clamp(left, 0.0, static_cast<double>(window)));
}

QString DiskAccessCountdown::clock(qint64 seconds)
{
    // Seconds are padded to two digits, minutes are not: 65 gives 1:05.
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString DiskAccessCountdown::line(const QDateTime& startedAt, const QDateTime& now)
{
    return QStringLiteral("Checking every 2 seconds · %1 left").arg(clock(secondsLeft(startedAt, now)));
}

SettingsMockCycle SettingsMockCycle::at(double phase)
{
    SettingsMockCycle cycle;
    cycle.phase = phase;
    // The glide takes the first 35% of the cycle, then d stays at 1. Phase 0.175 gives d = 0.5 and
    // progress 0.5, so the pointer is halfway at (324, 220); it ends at (438, 150).
    const double d = std::min(phase / 0.35, 1.0);
    cycle.progress = d * d * (3 - 2 * d);
    cycle.x = 210 + 228 * cycle.progress;
    cycle.y = 290 - 140 * cycle.progress;
    cycle.pressed = phase > 0.37 && phase < 0.43;
    // Turns on just before the press ends at 0.43, so the two overlap briefly.
    cycle.switchOn = phase > 0.42 && phase < 0.95;
    return cycle;
}

SettingsMockCycle SettingsMockCycle::atTime(double timelineSeconds)
{
    return at(flooredRemainder(timelineSeconds, period) / period);
}

} // namespace vantle
