#pragma once

#include <chrono>

namespace vantle {

// Delays of the notch: exact spans, so 250 ms and 0.25 s are the same value.
using NotchDuration = std::chrono::nanoseconds;

enum class NotchState { Collapsed, Expanded };

enum class NotchEvent { MouseEntered, MouseExited, DwellElapsed, ExitGraceElapsed, Clicked, SwipedDown, Escape, Toggle };

// What the owner of the state machine must do after an event.
struct NotchEffect {
    enum class Kind { ScheduleDwell, ScheduleExitGrace, CancelTimers };

    Kind kind = Kind::CancelTimers;
    NotchDuration delay {}; // zero for CancelTimers

    [[nodiscard]] static NotchEffect scheduleDwell(NotchDuration d) { return { Kind::ScheduleDwell, d }; }
    [[nodiscard]] static NotchEffect scheduleExitGrace(NotchDuration d) { return { Kind::ScheduleExitGrace, d }; }
    [[nodiscard]] static NotchEffect cancelTimers() { return { Kind::CancelTimers, {} }; }
    bool operator==(const NotchEffect&) const = default;
};

} // namespace vantle
