#pragma once

#include "PermissionCenter/PermissionState.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace vantle {

// Where the user stands on the notes library step, from the permission and
// the tour's poll: which instructions are ticked, what the status area says
// and whether the file tile still shows. A grant wins over every flag.
struct DiskAccessStatus {
    enum class Situation { idle, polling, returnedWithout, timedOut, granted };
    enum class Area { hint, countdown, restart, unlocked };

    Situation situation = Situation::idle;
    Area area = Area::hint;
    bool openedFolder = false; // instruction 1
    bool granted = false; // instructions 2 and 3, the mock's frame
    bool showsTile = true;

    static DiskAccessStatus make(PermissionState state, bool isPolling, bool timedOut, bool returnedWithout);
};

// The poll's countdown: whole seconds left of the model's window, truncated,
// never below 0 nor above the window (a clock set back shows the full
// window, not more).
struct DiskAccessCountdown {
    [[nodiscard]] static qint64 secondsLeft(const QDateTime& startedAt, const QDateTime& now);
    // "4:59"
    [[nodiscard]] static QString clock(qint64 seconds);
    // "Checking every 2 seconds · 4:59 left"
    [[nodiscard]] static QString line(const QDateTime& startedAt, const QDateTime& now);
};

// The file permissions miniature's choreography at phase φ of its 4.2 s
// cycle: the pointer glides (smoothstep) from below the window to the
// owner's switch, presses it, and the switch is on for the middle of the
// cycle. All bounds are strict.
struct SettingsMockCycle {
    static constexpr double period = 4.2;

    double phase = 0;
    double progress = 0;
    double x = 0;
    double y = 0;
    bool pressed = false;
    bool switchOn = false;

    [[nodiscard]] static SettingsMockCycle at(double phase);
    [[nodiscard]] static SettingsMockCycle atTime(double timelineSeconds);
};

} // namespace vantle
