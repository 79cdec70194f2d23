// The main window at rest draws only what changes: the home page's clock
// each second and, with a focus timer counting down in the top bar, the
// countdown on the same second: one frame a second. A layer over anything
// that ticks shows up here as a second frame each second (a changed layer
// asks for one more frame once drawn), and anything that animates unseen (a
// hidden spinner, a running transition) as many more.
#include "FeatureUI/Focus/FocusSession.h"
#include "FeatureUI/Focus/FocusTimer.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "Focus/FocusFakes.h"
#include "MainWindowSceneWindow.h"
#include "Platform/Clock.h"
#include "support/QuickItems.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

// The QML plugins are imported once for this folder's x11 tests (in
// MainWindowSceneX11Test.cpp).

using namespace vantle;
using namespace vantle::test;

namespace {

class IdleFrames : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        // The timer counts on the real clock, as the top bar's countdown and
        // the home clock do.
        auto timer = std::make_unique<FocusTimer>(*rig.defaults, Clock::system(), rig.wakes, rig.notifier);
        harness.services->adoptFocus(std::make_unique<FocusSession>(std::move(timer)));
        if (GetParam())
            harness.services->focus()->timer()->start();
        ASSERT_NO_FATAL_FAILURE(scene.open({ .artwork = true, .activate = false }));
    }

    // Frames drawn over `ms` of the event loop.
    int framesOver(int ms)
    {
        int frames = 0;
        const auto connection = QObject::connect(scene.view(), &QQuickWindow::frameSwapped, [&] { ++frames; });
        QElapsedTimer clock;
        clock.start();
        spinUntil([&] { return clock.elapsed() >= ms; }, ms + 1000);
        QObject::disconnect(connection);
        return frames;
    }

    TemporaryXdg xdg;
    TimerRig rig;
    ServicesHarness harness;
    NavigationModel navigation;
    MainWindowSceneWindow scene { harness, navigation };
};

} // namespace

TEST_P(IdleFrames, TheHomePageDrawsOnlyTheSecondsTicks)
{
    ASSERT_NE(findItemNamed(scene.root(), QStringLiteral("liveClock")), nullptr);
    ASSERT_EQ(findItemNamed(scene.root(), QStringLiteral("focusTimerPill")) != nullptr, GetParam());
    // The page's first loads and their transitions settle first.
    framesOver(2500);
    const int seconds = 5;
    const int frames = framesOver(seconds * 1000);
    RecordProperty("frames", frames);
    EXPECT_GE(frames, seconds - 1) << "the clock stopped";
    // One for each second, and two for a second that came just before or
    // after the count.
    EXPECT_LE(frames, seconds + 2);

    // Hidden, the clock stops; shown again it tells the time at once.
    QQuickItem* clock = findItemNamed(scene.root(), QStringLiteral("liveClock"));
    scene.view()->hide();
    ASSERT_TRUE(spinUntil([&] { return !scene.view()->isExposed(); }));
    const QString hiddenAt = clock->property("text").toString();
    // Past two of its ticks: what is proved is that nothing happens, so this one waits a time.
    spinFor(2100);
    EXPECT_EQ(clock->property("text").toString(), hiddenAt) << "the clock ticked while hidden";
    scene.view()->show();
    EXPECT_TRUE(spinUntil([&] { return clock->property("text").toString() != hiddenAt; }, 1500));
}

INSTANTIATE_TEST_SUITE_P(App, IdleFrames, ::testing::Bool(), [](const auto& info) { return info.param ? "FocusTimerRunning" : "NoTimer"; });
