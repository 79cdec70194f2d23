#pragma once

#include <QtGlobal>

#include <coroutine>
#include <functional>
#include <memory>

namespace vantle {

// A monotonic clock (milliseconds) with one-shot timers on it, for the
// delayed steps of animations and sessions; tests drive a fake one by hand.
class FocusTimeline
{
public:
    // A scheduled action; destroying it cancels the action.
    class Timer
    {
    public:
        virtual ~Timer() = default;
    };

    virtual ~FocusTimeline() = default;
    [[nodiscard]] virtual qint64 now() const = 0;
    // Runs `action` on the calling thread once now() reaches `at`.
    [[nodiscard]] virtual std::unique_ptr<Timer> schedule(qint64 at, std::function<void()> action) = 0;

    static std::shared_ptr<FocusTimeline> system();
};

// co_await FocusTimelineSleep { timeline, at }: resumes once the timeline reaches `at`.
struct FocusTimelineSleep {
    std::shared_ptr<FocusTimeline> timeline;
    qint64 at = 0;
    std::unique_ptr<FocusTimeline::Timer> timer;

    bool await_ready() const noexcept { return timeline->now() >= at; }
    void await_suspend(std::coroutine_handle<> handle)
    {
        timer = timeline->schedule(at, [handle] { handle.resume(); });
    }
    void await_resume() noexcept { }
};

} // namespace vantle
