#pragma once

#include "FeatureUI/Focus/FocusTimer.h"
#include "Platform/WakeScheduler.h"

#include <memory>

namespace vantle::test {

// The focus timer's wake and notification seams, silent: the notch tests
// read the timer's state and countdown, never its end.
class QuietTimerWakes final : public WakeScheduler
{
public:
    std::unique_ptr<Pending> after(std::chrono::milliseconds, std::function<void()>) override { return std::make_unique<Pending>(); }
};

class QuietTimerNotices final : public FocusTimerNotifier
{
public:
    void schedule(const QDateTime&) override { }
    void remove() override { }
};

} // namespace vantle::test
