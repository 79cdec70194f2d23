/*
 * Checks how the focus tab passes the preferred session length to the timer and stores a new one.
 * The timer's saved state is written to preferences before the timer is built, so each case starts
 * it idle, finished, running or paused. When the tab appears, it may replace the duration just for
 * an idle or finished timer.
 */
#include "FeatureUI/Notch/Tabs/NotchFocusTab.h"
#include "FeatureUI/Focus/FocusTimer.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "Platform/WakeScheduler.h"

#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// Drops the callback and returns an empty handle, so no wake-up can change the timer's state
// during a test.
class FocusTabWakes final : public WakeScheduler
{
public:
    std::unique_ptr<Pending> after(std::chrono::milliseconds, std::function<void()>) override { return std::make_unique<Pending>(); }
};

class FocusTabNotices final : public FocusTimerNotifier
{
public:
    void schedule(const QDateTime&) override { }
    void remove() override { }
};

// One saved timer state and the duration in seconds expected after the tab appears. The name
// becomes part of the test's name, where GoogleTest accepts letters, digits and underscores.
struct FocusTabCase {
    const char* name;
    const char* state;
    double durationAfter;
};

class NotchFocusTabAppear : public testing::TestWithParam<FocusTabCase>
{
};

} // namespace

TEST_P(NotchFocusTabAppear, HandsTheStoredLengthOnlyToAnIdleOrFinishedTimer)
{
    // Declared first so that the folder is deleted after the preference stores that live in it.
    QTemporaryDir folder;
    UserDefaults timerDefaults(folder.filePath(QStringLiteral("timer.json")));
    timerDefaults.setString(QStringLiteral("focus.timer.state"), QString::fromLatin1(GetParam().state));
    timerDefaults.setDouble(QStringLiteral("focus.timer.duration"), 1500);
    timerDefaults.setDouble(QStringLiteral("focus.timer.remaining"), 754);
    auto clock = std::make_shared<FixedClock>(QDateTime(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC));
    // Ten minutes after the fixed clock's time, so a timer restored as running has not run out
    // yet.
    timerDefaults.setDouble(QStringLiteral("focus.timer.endsAt"), double(clock->now().toSecsSinceEpoch()) + 600);
    FocusTimer timer(timerDefaults, clock, std::make_shared<FocusTabWakes>(), std::make_shared<FocusTabNotices>());

    // A separate store from the timer's: the preferred length can reach the timer through the tab
    // alone.
    UserDefaults preferences(folder.filePath(QStringLiteral("prefs.json")));
    preferences.setInteger(QStringLiteral("focus.timerMinutes"), 40);
    NotchFocusTab tab;
    tab.setDefaults(&preferences);
    tab.setTimer(&timer);
    EXPECT_EQ(tab.timerMinutes(), 40);
    tab.appear();
    EXPECT_EQ(timer.duration(), GetParam().durationAfter);
}

// The preference is in minutes and the duration in seconds: 40 * 60 = 2400. A running or paused
// session keeps its saved 1500.
INSTANTIATE_TEST_SUITE_P(States, NotchFocusTabAppear,
    testing::Values(FocusTabCase { "idle", "idle", 2400 }, FocusTabCase { "finished", "finished", 2400 },
        FocusTabCase { "running", "running", 1500 }, FocusTabCase { "paused", "paused", 1500 }),
    [](const testing::TestParamInfo<FocusTabCase>& info) { return std::string(info.param.name); });

TEST(NotchFocusTab, FirstUseGivesTwentyFiveAndTheDialWritesThePreference)
{
    QTemporaryDir folder;
    UserDefaults preferences(folder.filePath(QStringLiteral("prefs.json")));
    NotchFocusTab tab;
    tab.setDefaults(&preferences);
    // Nothing is stored yet, so 25 is the tab's own default.
    EXPECT_EQ(tab.timerMinutes(), 25);
    tab.setTimerMinutes(50);
    EXPECT_EQ(preferences.value(QStringLiteral("focus.timerMinutes")), nlohmann::json(50));
}
