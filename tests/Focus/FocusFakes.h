/*
 * Gives a focus timer a clock, wakes and a notifier that a test controls, so no real time has to
 * pass. TimerRig builds the timer over these parts and shares them with it, so a test can fire the
 * wakes and read the recorded calls afterwards. Timers made from one rig use the same preferences.
 */
#pragma once

#include "FeatureUI/Focus/FocusTimer.h"
#include "FeatureUI/Focus/FocusTimerState.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "Platform/WakeScheduler.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace vantle::test {

// Wakes only when a test says the time has come.
class FakeWakeScheduler final : public WakeScheduler
{
public:
    struct Wake {
        std::chrono::milliseconds delay;
        std::function<void()> callback;
        bool cancelled = false;
    };

    class FakePending final : public Pending
    {
    public:
        explicit FakePending(std::shared_ptr<Wake> wake)
            : m_wake(std::move(wake))
        { }
        // Dropping the handle marks the wake but keeps it in the list, so live() stops counting it
        // while fireAll() still calls it.
        ~FakePending() override { m_wake->cancelled = true; }

    private:
        std::shared_ptr<Wake> m_wake;
    };

    std::unique_ptr<Pending> after(std::chrono::milliseconds delay, std::function<void()> callback) override
    {
        auto wake = std::make_shared<Wake>(Wake { delay, std::move(callback) });
        wakes.push_back(wake);
        return std::make_unique<FakePending>(wake);
    }

    [[nodiscard]] int live() const
    {
        return static_cast<int>(std::count_if(wakes.begin(), wakes.end(), [](const auto& wake) { return !wake->cancelled; }));
    }

    // Fires every wake, cancelled ones included (a cancelled sleep ends like one that ran out).
    void fireAll()
    {
        // Works on a copy because a callback may call after() and grow the list. Wakes added that
        // way wait for the next fireAll().
        const auto current = wakes;
        for (const auto& wake : current) {
            if (wake->callback)
                wake->callback();
        }
    }

    std::vector<std::shared_ptr<Wake>> wakes;
};

class RecordingNotifier final : public FocusTimerNotifier
{
public:
    // A UTC end is recorded like "schedule 2026-12-16T09:25:00.000Z".
    void schedule(const QDateTime& end) override { calls.push_back(QStringLiteral("schedule ") + end.toString(Qt::ISODateWithMs)); }
    void remove() override { calls.push_back(QStringLiteral("remove")); }
    std::vector<QString> calls;
};

// A timer over its own preferences file, a fixed clock and fake wakes.
struct TimerRig {
    // Declared first, as the preferences path is made from it.
    QTemporaryDir dir;
    std::unique_ptr<UserDefaults> defaults = std::make_unique<UserDefaults>(dir.filePath(QStringLiteral("preferences.json")));
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(utc(2026, 12, 16, 9, 0));
    std::shared_ptr<FakeWakeScheduler> wakes = std::make_shared<FakeWakeScheduler>();
    std::shared_ptr<RecordingNotifier> notifier = std::make_shared<RecordingNotifier>();

    // The timer takes the preferences by reference, so the rig must outlive it.
    [[nodiscard]] std::unique_ptr<FocusTimer> make() const { return std::make_unique<FocusTimer>(*defaults, clock, wakes, notifier); }
};

} // namespace vantle::test
