// The main window at rest draws only what changes: the home page's clock
// each second and, with a focus timer counting down in the top bar, the
// countdown on the same second. Each second costs one frame, or two: the
// layer that draws the clock's shadow may ask for another once it has been
// drawn anew, depending on when the render thread's notice arrives. Anything
// that animates unseen (a hidden spinner, a running transition) shows up
// here as frames beyond those.
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Focus/FocusSession.h"
#include "FeatureUI/Focus/FocusTimer.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Focus/FocusFakes.h"
#include "Platform/Clock.h"
#include "Theming/ArtworkImageProvider.h"
#include "Theming/Theme.h"
#include "support/QuickItems.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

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
        Theme::instance()->setEngine(harness.theme.get());
        ServicesSingleton::install(harness.services.get());
        NavigationSingleton::install(&navigation);
        view = std::make_unique<QQuickView>();
        view->engine()->addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(*view->engine());
        view->engine()->addImageProvider(QStringLiteral("artwork"), new ArtworkImageProvider);
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->setGeometry(60, 40, 1200, 800);
        view->setSource(QUrl(QStringLiteral("qrc:/Vantle/App/MainWindowScene.qml")));
        ASSERT_EQ(view->status(), QQuickView::Ready);
        view->show();
        ASSERT_TRUE(spinUntil([&] { return view->isExposed(); }, 10000));
    }
    void TearDown() override
    {
        view.reset();
        deliverPostedWork();
        NavigationSingleton::install(nullptr);
        ServicesSingleton::install(nullptr);
        Theme::instance()->setEngine(nullptr);
    }

    // Frames drawn over `ms` of the event loop.
    int framesOver(int ms)
    {
        int frames = 0;
        const auto connection = QObject::connect(view.get(), &QQuickWindow::frameSwapped, [&] { ++frames; });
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
    std::unique_ptr<QQuickView> view;
};

} // namespace

TEST_P(IdleFrames, TheHomePageDrawsOnlyTheSecondsTicks)
{
    ASSERT_NE(findItemNamed(view->rootObject(), QStringLiteral("liveClock")), nullptr);
    ASSERT_EQ(findItemNamed(view->rootObject(), QStringLiteral("focusTimerPill")) != nullptr, GetParam());
    // The page's first loads and their transitions settle first.
    framesOver(2500);
    const int seconds = 5;
    const int frames = framesOver(seconds * 1000);
    RecordProperty("frames", frames);
    EXPECT_GE(frames, seconds - 1) << "the clock stopped";
    // Two for each second, and two for a second that came just before or
    // after the count.
    EXPECT_LE(frames, 2 * seconds + 2);
}

INSTANTIATE_TEST_SUITE_P(App, IdleFrames, ::testing::Bool(), [](const auto& info) { return info.param ? "FocusTimerRunning" : "NoTimer"; });
