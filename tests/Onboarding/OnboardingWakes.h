/*
 * Drives timers by hand: after() files a wake on a list and advance() runs those that fall due, so
 * no real time need pass. The list and the handle given to the caller share each wake, and
 * destroying the handle marks it cancelled for advance() to drop.
 */
#pragma once

#include "Platform/Clock.h"
#include "Platform/WakeScheduler.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace vantle::test {

// Wakes in due order as the test steps the time on, also the wakes that a
// wake makes within the step (a poll's next pause), with the wall clock
// moved to each wake's time.
class OnboardingWakes final : public WakeScheduler
{
public:
    struct Wake {
        qint64 due = 0;
        std::function<void()> callback;
        bool cancelled = false;
    };
    class Handle final : public WakeScheduler::Pending
    {
    public:
        explicit Handle(std::shared_ptr<Wake> wake)
            : m_wake(std::move(wake))
        { }
        ~Handle() override { m_wake->cancelled = true; }

    private:
        std::shared_ptr<Wake> m_wake;
    };

    explicit OnboardingWakes(std::shared_ptr<FixedClock> clock)
        : clock(std::move(clock))
    { }

    std::unique_ptr<WakeScheduler::Pending> after(std::chrono::milliseconds delay, std::function<void()> callback) override
    {
        // A negative delay counts as zero, so the wake is due at once but still runs only inside
        // advance().
        auto wake = std::make_shared<Wake>(Wake { now + std::max<qint64>(0, delay.count()), std::move(callback) });
        wakes.push_back(wake);
        return std::make_unique<Handle>(wake);
    }

    void advance(qint64 ms)
    {
        const qint64 end = now + ms;
        for (;;) {
            // Swept every round, because the callback just run may have cancelled other wakes.
            // Among equal due times the one filed first runs first.
            std::erase_if(wakes, [](const auto& wake) { return wake->cancelled || !wake->callback; });
            auto earliest = std::min_element(wakes.begin(), wakes.end(), [](const auto& a, const auto& b) { return a->due < b->due; });
            if (earliest == wakes.end() || (*earliest)->due > end)
                break;
            // A copy, since the callback may call after() and grow the vector, which would
            // invalidate `earliest`.
            const auto wake = *earliest;
            moveTo(wake->due);
            // Emptied before the call, so the wake runs once and the next sweep removes it.
            auto callback = std::exchange(wake->callback, {});
            callback();
        }
        moveTo(end);
    }

    std::shared_ptr<FixedClock> clock;
    qint64 now = 0;
    std::vector<std::shared_ptr<Wake>> wakes;

private:
    void moveTo(qint64 at)
    {
        clock->advance(at - now);
        now = at;
    }
};

} // namespace vantle::test
