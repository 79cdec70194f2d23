#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace vantle {

// Wakes a callback on the calling thread's event loop once a span has passed
// on a clock that keeps counting while the machine is suspended, so a wake
// due during sleep fires on resume, not one sleep later.
class WakeScheduler
{
public:
    // A wake not yet fired; destroying it cancels the wake.
    class Pending
    {
    public:
        virtual ~Pending() = default;
    };

    virtual ~WakeScheduler() = default;
    // `wake` runs once, after `delay` (0 or less: as soon as possible).
    [[nodiscard]] virtual std::unique_ptr<Pending> after(std::chrono::milliseconds delay, std::function<void()> wake) = 0;

    // The scheduler on CLOCK_BOOTTIME.
    static std::shared_ptr<WakeScheduler> boottime();
};

} // namespace vantle
