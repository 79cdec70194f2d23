#pragma once

#include "Providers/NotesSyncTimeline.h"

#include <optional>

namespace vantle {

// The sync launcher's bookkeeping of triggers.
struct NotesSyncSchedule {
    using Instant = NotesSyncTimeline::Instant;
    using Duration = std::chrono::nanoseconds;

    // The outcome of one trigger.
    struct Decision {
        enum class Kind { armDebounce, launch, extendHardDeadline, none };
        Kind kind = Kind::none;
        Instant at {}; // fire time, hard deadline or the extended deadline
        Duration pendingCutoffOffset {}; // launch only

        friend bool operator==(const Decision&, const Decision&) = default;
    };

    // What to do with the owned app once polling ends.
    enum class DeadlineAction { leaveRunning, quit, quitAndRelaunch };

    bool writeHappenedAfterLaunch = false;
    std::optional<Instant> lastBrowseLaunch;
    bool pendingWrites = false;
    std::optional<Instant> earliestPendingWrite; // set exactly while pendingWrites

    friend bool operator==(const NotesSyncSchedule&, const NotesSyncSchedule&) = default;
};

} // namespace vantle
