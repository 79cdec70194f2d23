#pragma once

#include <QDateTime>

#include <chrono>
#include <functional>
#include <memory>

namespace vantle {

// The clocks and timers of the sync launcher: a continuous clock that keeps
// counting while the machine sleeps (for debounces and deadlines), the wall
// clock (for comparing with file and database dates) and one-shot timers on
// the continuous clock.
class NotesSyncTimeline
{
public:
    using Instant = std::chrono::nanoseconds;

    // A scheduled action; destroying it cancels the action.
    class Timer
    {
    public:
        virtual ~Timer() = default;
    };

    virtual ~NotesSyncTimeline() = default;

    [[nodiscard]] virtual Instant now() const = 0;
    [[nodiscard]] virtual QDateTime wallNow() const = 0;
    // Runs `action` on the calling thread once now() reaches `at`.
    [[nodiscard]] virtual std::unique_ptr<Timer> schedule(Instant at, std::function<void()> action) = 0;

    // CLOCK_BOOTTIME and timer file descriptors on it, so a deadline set
    // before a suspend still comes due at the right moment after it.
    static std::shared_ptr<NotesSyncTimeline> system();
};

} // namespace vantle
