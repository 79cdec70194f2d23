#include "NotchKit/NotchPanelController.h"

#include "NotchKit/NotchFakes.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace vantle;
using namespace vantle::test;

namespace {

NotchMetrics controllerMetrics()
{
    NotchMetrics m;
    m.expandedWidth = 640;
    m.expandedHeight = 400;
    m.collapsedCornerRadius = 10;
    m.expandedCornerRadius = 24;
    m.virtualNotchSize = QSizeF(180, 32);
    m.hoverDelay = 150ms;
    m.exitDelay = 400ms;
    m.collapseDuration = 300ms;
    return m;
}

// A controller over a fake window, screen and timers (dwell, exit grace,
// settle, in the order the controller makes them).
class NotchControllerFixture : public ::testing::Test
{
protected:
    void build(NotchMetrics metrics = controllerMetrics(), bool forceVirtual = false, bool preparesContent = false)
    {
        NotchPanelController::Parts parts;
        parts.preparesContent = preparesContent;
        parts.surface = std::make_unique<FakeSurface>(log);
        auto screens = std::make_unique<FakeScreens>();
        screens->screen = &screen;
        screens->onChange = &screenChanged;
        parts.screens = std::move(screens);
        parts.makeTimer = [this]() -> std::unique_ptr<NotchTimer> {
            auto timer = std::make_unique<FakeTimer>();
            timers.append(timer->state);
            return timer;
        };
        controller = std::make_unique<NotchPanelController>(metrics, forceVirtual, std::move(parts));
    }
    FakeTimerState& dwell() { return *timers[0]; }
    FakeTimerState& exitGrace() { return *timers[1]; }
    FakeTimerState& settle() { return *timers[2]; }
    FakeTimerState& prepareLimit() { return *timers[3]; }
    static void fire(FakeTimerState& timer)
    {
        ASSERT_TRUE(timer.active);
        auto f = timer.fire;
        timer = {};
        f();
    }
    bool pressEscape()
    {
        QObject target;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        press.setAccepted(false);
        return QCoreApplication::instance()->notify(&target, &press);
    }

    // 1920 x 1080 with a 30-point top panel: the virtual notch at (870, 0, 180, 32).
    std::optional<NotchScreen> screen = NotchScreen { QRectF(0, 0, 1920, 1080), QRectF(0, 30, 1920, 1050), false };
    std::function<void()> screenChanged;
    FakeSurfaceLog log;
    QList<std::shared_ptr<FakeTimerState>> timers;
    std::unique_ptr<NotchPanelController> controller;
};

const QRect collapsedFrame(864, 0, 192, 32);
const QRect expandedFrame(640, 0, 640, 32 + 400);

} // namespace

TEST_F(NotchControllerFixture, HoverExpandsAfterDwellAndShrinksAfterGraceKeepingTheLargeFrame)
{
    build();
    EXPECT_EQ(log.frame, collapsedFrame);
    EXPECT_TRUE(log.shown);
    QSignalSpy states(controller.get(), &NotchPanelController::stateChanged);

    log.handlers.entered();
    EXPECT_TRUE(dwell().active);
    EXPECT_EQ(dwell().delay, 150ms);
    fire(dwell());
    EXPECT_EQ(controller->state(), NotchState::Expanded);
    EXPECT_EQ(log.frame, expandedFrame); // growing jumps at once
    EXPECT_EQ(log.focusTaken, 1);
    EXPECT_TRUE(controller->isEscapeWatched());
    EXPECT_EQ(log.contexts.last().panelSize, QSizeF(640, 432));
    EXPECT_EQ(log.contexts.last().topInset, 32);

    log.handlers.exited();
    EXPECT_EQ(exitGrace().delay, 400ms);
    fire(exitGrace());
    EXPECT_EQ(controller->state(), NotchState::Collapsed);
    EXPECT_EQ(states.count(), 2);
    // The context already says collapsed; the frame stays large, input only over the notch.
    EXPECT_EQ(log.contexts.last().state, NotchState::Collapsed);
    EXPECT_EQ(log.frame, expandedFrame);
    EXPECT_EQ(log.inputRect, QRect(224, 0, 192, 32));
    EXPECT_EQ(settle().delay, 300ms);
    fire(settle());
    EXPECT_EQ(log.frame, collapsedFrame);
    EXPECT_EQ(log.inputRect, std::nullopt);
    // The hover-opened panel took the focus and gives it back.
    EXPECT_EQ(log.focusReturned, 1);
    EXPECT_FALSE(controller->isEscapeWatched());
}

// While the pointer dwells on the collapsed notch the content is told so
// (it starts making the panel's content then), with the size it will have.
TEST_F(NotchControllerFixture, TheDwellIsToldToTheContentWithTheExpandedSize)
{
    build();
    EXPECT_FALSE(log.contexts.last().opening);
    EXPECT_EQ(log.contexts.last().expandedPanelSize, QSizeF(expandedFrame.size()));
    log.handlers.entered();
    EXPECT_TRUE(log.contexts.last().opening);
    EXPECT_EQ(log.contexts.last().state, NotchState::Collapsed);
    log.handlers.exited();
    EXPECT_FALSE(log.contexts.last().opening);

    log.handlers.entered();
    ASSERT_TRUE(log.contexts.last().opening);
    fire(dwell());
    EXPECT_EQ(log.contexts.last().state, NotchState::Expanded);
    EXPECT_FALSE(log.contexts.last().opening);
    EXPECT_EQ(log.contexts.last().expandedPanelSize, log.contexts.last().panelSize);
}

// However it is opened, the panel first makes its content while still
// collapsed and expands once the content says it is complete and drawn (or
// at the limit), so its first expanded frame shows all of it.
TEST_F(NotchControllerFixture, EveryOpeningWaitsForItsContent)
{
    build(controllerMetrics(), false, true);
    const auto opening = [&] { return controller->state() == NotchState::Collapsed && log.contexts.last().opening; };

    log.handlers.clicked();
    EXPECT_TRUE(opening());
    EXPECT_EQ(prepareLimit().delay, NotchPanelController::prepareLimit);
    log.handlers.contentPrepared();
    EXPECT_EQ(controller->state(), NotchState::Expanded);
    EXPECT_FALSE(prepareLimit().active);
    controller->collapse();
    EXPECT_FALSE(log.contexts.last().opening);

    // The shortcut twice before the content is made: it stays shut.
    controller->toggle();
    EXPECT_TRUE(opening());
    controller->toggle();
    EXPECT_FALSE(log.contexts.last().opening);
    EXPECT_FALSE(prepareLimit().active);
    EXPECT_EQ(controller->state(), NotchState::Collapsed);

    // Content that never says so: it opens at the limit.
    controller->expand();
    fire(prepareLimit());
    EXPECT_EQ(controller->state(), NotchState::Expanded);
    controller->collapse();

    // Made during the dwell: the dwell's end expands at once.
    log.handlers.entered();
    log.handlers.contentPrepared();
    fire(dwell());
    EXPECT_EQ(controller->state(), NotchState::Expanded);
    controller->collapse();

    // Not made yet at the dwell's end: it waits, and the pointer leaving ends the opening.
    log.handlers.entered();
    fire(dwell());
    EXPECT_TRUE(opening());
    log.handlers.exited();
    EXPECT_FALSE(log.contexts.last().opening);
    EXPECT_FALSE(prepareLimit().active);
    log.handlers.contentPrepared();
    EXPECT_EQ(controller->state(), NotchState::Collapsed);
}

TEST_F(NotchControllerFixture, HoverSettingsDropOnlyTheHoverEvents)
{
    build();
    controller->setOpensOnHover(false);
    controller->setCollapsesOnMouseExit(false);
    log.handlers.entered();
    EXPECT_FALSE(dwell().active);
    log.handlers.swipedDown();
    EXPECT_EQ(controller->state(), NotchState::Expanded);
    log.handlers.exited();
    EXPECT_FALSE(exitGrace().active);
    controller->toggle();
    EXPECT_EQ(controller->state(), NotchState::Collapsed);

    // Leaving and coming back within the grace cancels it.
    controller->setCollapsesOnMouseExit(true);
    log.handlers.clicked();
    log.handlers.exited();
    EXPECT_TRUE(exitGrace().active);
    log.handlers.entered();
    EXPECT_FALSE(exitGrace().active);
    EXPECT_EQ(controller->state(), NotchState::Expanded);
}

TEST_F(NotchControllerFixture, EscapeAsksTheContentFirstAndIsLeftAloneWhileCollapsed)
{
    build();
    EXPECT_FALSE(pressEscape()); // collapsed: nothing watches the key

    bool consumes = true;
    controller->setContentConsumesEscape([&] { return consumes; });
    controller->expand();
    EXPECT_TRUE(pressEscape());
    EXPECT_EQ(controller->state(), NotchState::Expanded);
    consumes = false;
    EXPECT_TRUE(pressEscape());
    EXPECT_EQ(controller->state(), NotchState::Collapsed);
    EXPECT_FALSE(controller->isEscapeWatched());
    EXPECT_EQ(log.focusReturned, 1);
}

TEST_F(NotchControllerFixture, FocusLostToAnotherClientCollapsesWithoutHandingFocusBack)
{
    build();
    log.handlers.focusLeft(); // collapsed: ignored
    EXPECT_EQ(controller->state(), NotchState::Collapsed);
    controller->expand();
    log.handlers.focusLeft();
    EXPECT_EQ(controller->state(), NotchState::Collapsed);
    EXPECT_EQ(log.focusReturned, 0);
}

TEST_F(NotchControllerFixture, SwitchingOffCollapsesAndHidesAndRequestsWaitUntilOn)
{
    build();
    QSignalSpy states(controller.get(), &NotchPanelController::stateChanged);
    controller->expand();
    controller->setEnabled(false);
    ASSERT_EQ(states.count(), 2);
    EXPECT_EQ(states.last().first().value<NotchState>(), NotchState::Collapsed);
    EXPECT_FALSE(log.shown);
    EXPECT_FALSE(controller->isEscapeWatched());
    EXPECT_FALSE(controller->isSettlingFrame());

    controller->expand();
    controller->toggle();
    EXPECT_EQ(controller->state(), NotchState::Collapsed);
    EXPECT_FALSE(log.shown);

    controller->setEnabled(true);
    EXPECT_TRUE(log.shown);
    EXPECT_EQ(log.frame, collapsedFrame);
}

TEST_F(NotchControllerFixture, CollapseWhileCollapsedKeepsAPendingDwell)
{
    build();
    log.handlers.entered();
    controller->collapse();
    EXPECT_TRUE(dwell().active);
    fire(dwell());
    EXPECT_EQ(controller->state(), NotchState::Expanded);
}

TEST_F(NotchControllerFixture, MetricsReplaceTheMachinesOnlyWhenTheyDiffer)
{
    build();
    const qsizetype delivered = log.contexts.size();
    controller->setMetrics(controllerMetrics());
    EXPECT_EQ(log.contexts.size(), delivered);

    NotchMetrics slower = controllerMetrics();
    slower.hoverDelay = 600ms;
    controller->setMetrics(slower);
    EXPECT_EQ(log.contexts.size(), delivered + 1);
    log.handlers.entered();
    EXPECT_EQ(dwell().delay, 600ms);
}

TEST_F(NotchControllerFixture, ReducedMotionCollapsesAtOnceAndGrowingCancelsASettle)
{
    NotchMetrics still = controllerMetrics();
    still.reduceMotion = true;
    build(still);
    controller->expand();
    controller->collapse();
    EXPECT_EQ(log.frame, collapsedFrame);
    EXPECT_FALSE(controller->isSettlingFrame());

    controller->setMetrics(controllerMetrics());
    controller->expand();
    controller->collapse();
    EXPECT_TRUE(controller->isSettlingFrame());
    controller->expand(); // grows again before the shrink settled
    EXPECT_FALSE(controller->isSettlingFrame());
    EXPECT_EQ(log.frame, expandedFrame);
    EXPECT_EQ(log.inputRect, std::nullopt);
}

TEST_F(NotchControllerFixture, AccessoryWidthAndScreenChangesReposition)
{
    build();
    controller->setCollapsedAccessoryWidth(66);
    // Growing: at once, 72 points beside the notch on each side.
    EXPECT_EQ(log.frame, QRect(870 - 72, 0, 180 + 144, 32));
    EXPECT_EQ(log.contexts.last().collapsedAccessoryWidth, 66);

    controller->expand();
    screen = NotchScreen { QRectF(1920, 0, 1280, 800), QRectF(1920, 24, 1280, 776), false };
    screenChanged();
    EXPECT_EQ(controller->state(), NotchState::Expanded);
    EXPECT_EQ(log.frame, QRect(2240, 0, 640, 32 + 400));
}

TEST_F(NotchControllerFixture, HiddenNotchIsNotShownWhileCollapsed)
{
    build();
    controller->setVirtualNotchOnExternalDisplays(false);
    controller->setMetrics([] {
        NotchMetrics m = controllerMetrics();
        m.reduceMotion = true; // any change repositions
        return m;
    }());
    EXPECT_FALSE(log.shown);
    EXPECT_EQ(log.contexts.last().notchSize, QSizeF(0, 0));
    controller->toggle();
    EXPECT_TRUE(log.shown);
    EXPECT_EQ(log.frame, QRect(640, 0, 640, 30 + 400));
    controller->toggle();
    EXPECT_FALSE(log.shown);

    // Without a screen the collapsed panel is empty as well.
    screen.reset();
    screenChanged();
    EXPECT_FALSE(log.shown);
}
