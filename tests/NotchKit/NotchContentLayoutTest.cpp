/*
 * Checks the sizes and corner radii of the notch's content, its delayed reveal, and the tracker
 * that reports a change of screen. Layout tests pass a context to setContext and read the results
 * from the getters. The reveal runs on a timer the fixture supplies and fires by hand, so no test
 * waits for real time. The tracker test changes what its lookup returns and counts the callbacks.
 */
#include "NotchKit/NotchContentLayout.h"
#include "NotchKit/ActiveScreenTracker.h"

#include <QGuiApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace vantle;

namespace {

// A reveal timer the test fires by hand.
struct RevealTimer final : NotchTimer {
    struct Shot {
        bool active = false;
        NotchDuration delay {};
        std::function<void()> fire;
    };
    // Shared, so that the fixture can still see and fire the shot after the timer itself has been
    // handed to the layout.
    std::shared_ptr<Shot> shot = std::make_shared<Shot>();
    // Starting replaces the whole shot, so only the last delay and callback count.
    void start(NotchDuration delay, std::function<void()> fire) override { *shot = { true, delay, std::move(fire) }; }
    void cancel() override { *shot = {}; }
    [[nodiscard]] bool isActive() const override { return shot->active; }
};

NotchContext contentContext(NotchState state, QSizeF notch, QSizeF panel, double accessory = 0)
{
    NotchContext c;
    c.state = state;
    c.notchSize = notch;
    c.panelSize = panel;
    c.collapsedAccessoryWidth = accessory;
    return c;
}

// The factory fills in shot when the layout asks for its timer. It captures this, so the fixture
// must stay at the address where it was constructed.
struct RevealFixture {
    std::shared_ptr<RevealTimer::Shot> shot;
    std::unique_ptr<NotchContentLayout> layout;
    RevealFixture()
    {
        layout = std::make_unique<NotchContentLayout>(
            [this]() -> std::unique_ptr<NotchTimer> {
                auto timer = std::make_unique<RevealTimer>();
                shot = timer->shot;
                return timer;
            },
            nullptr);
        layout->setMediumCornerRadius(12);
        layout->setCollapsedCornerRadius(8);
        layout->setExpandedCornerRadius(24);
        layout->setRevealDelay(175);
    }
    void fire() const
    {
        // The callback is copied out and the shot cleared before the call. The timer then reads as
        // inactive during the callback, and a start made inside it is not wiped afterwards. A shot
        // must be pending, since an empty callback throws.
        auto f = shot->fire;
        *shot = {};
        f();
    }
};

} // namespace

TEST(NotchContentLayoutTest, BodySizeForEachState)
{
    RevealFixture f;
    const QSizeF notch(200, 32);
    f.layout->setContext(contentContext(NotchState::Collapsed, notch, QSizeF(212, 32)));
    EXPECT_EQ(f.layout->bodyWidth(), 200);
    EXPECT_EQ(f.layout->bodyHeight(), 32);
    EXPECT_EQ(f.layout->earRadius(), 0);
    EXPECT_EQ(f.layout->bottomCornerRadius(), 8);
    EXPECT_FALSE(f.layout->showsAccessory());

    f.layout->setContext(contentContext(NotchState::Collapsed, notch, QSizeF(344, 32), 66));
    // With an accessory 66 wide the body is 200 + 2 * 66 = 332, room for it on both sides of the
    // notch.
    EXPECT_EQ(f.layout->bodyWidth(), 332);
    EXPECT_TRUE(f.layout->showsAccessory());

    f.layout->setContext(contentContext(NotchState::Expanded, notch, QSizeF(640, 432), 66));
    // Expanded, the ears take 12 on each side: 640 - 2 * 12 = 616. The accessory width is still in
    // the context but no longer counts.
    EXPECT_EQ(f.layout->bodyWidth(), 616);
    EXPECT_EQ(f.layout->bodyHeight(), 432);
    EXPECT_EQ(f.layout->frameWidth(), 640);
    EXPECT_EQ(f.layout->bottomCornerRadius(), 24);
    EXPECT_FALSE(f.layout->showsAccessory());

    // Narrower than two ears: no body, the frame is the two ears.
    f.layout->setContext(contentContext(NotchState::Expanded, notch, QSizeF(20, 432)));
    // 20 - 24 would be negative, so the body stops at 0 and the frame, at 24, is wider than the
    // panel asked for.
    EXPECT_EQ(f.layout->bodyWidth(), 0);
    EXPECT_EQ(f.layout->frameWidth(), 24);
}

TEST(NotchContentLayoutTest, RevealFollowsOnlyTheLastExpansion)
{
    RevealFixture f;
    // First shown already expanded: one reveal after the delay.
    f.layout->setContext(contentContext(NotchState::Expanded, QSizeF(200, 32), QSizeF(640, 432)));
    // Stops the test here if nothing is pending, because fire() needs a callback.
    ASSERT_TRUE(f.shot->active);
    EXPECT_EQ(f.shot->delay, 175ms);
    EXPECT_FALSE(f.layout->contentVisible());
    f.fire();
    EXPECT_TRUE(f.layout->contentVisible());

    // Collapse and expand again before the delay: hidden until the last one's delay.
    QSignalSpy visible(f.layout.get(), &NotchContentLayout::contentVisibleChanged);
    // Collapsing hides the content at once and also cancels a pending reveal.
    f.layout->setContext(contentContext(NotchState::Collapsed, QSizeF(200, 32), QSizeF(212, 32)));
    EXPECT_FALSE(f.layout->contentVisible());
    EXPECT_FALSE(f.shot->active);
    f.layout->setContext(contentContext(NotchState::Expanded, QSizeF(200, 32), QSizeF(640, 432)));
    // A new size in the same state does not restart the reveal.
    f.layout->setContext(contentContext(NotchState::Expanded, QSizeF(200, 32), QSizeF(600, 432)));
    EXPECT_FALSE(f.layout->contentVisible());
    f.fire();
    EXPECT_TRUE(f.layout->contentVisible());
    // One change for the collapse and one for the last reveal; the spy was made after the first
    // reveal, and the resize adds none.
    EXPECT_EQ(visible.count(), 2);
}

TEST(ActiveScreenTrackerTest, ReportsOnlyAnotherScreenObject)
{
    QScreen* primary = QGuiApplication::primaryScreen();
    ASSERT_TRUE(primary);
    // The tracker's lookup captures this variable by reference, so assigning to it plays a change
    // of active screen, noticed at the next reevaluate().
    QScreen* answer = primary;
    ActiveScreenTracker tracker([&] { return answer; });
    int changes = 0;
    tracker.setOnChange([&] { ++changes; });
    EXPECT_EQ(tracker.screen(), primary);
    tracker.reevaluate();
    EXPECT_EQ(changes, 0);
    // Having no screen counts as a change too, and activeScreen() is then empty.
    answer = nullptr;
    tracker.reevaluate();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(tracker.activeScreen(), std::nullopt);
    answer = primary;
    tracker.reevaluate();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(tracker.activeScreen()->frame, QRectF(primary->geometry()));
}
