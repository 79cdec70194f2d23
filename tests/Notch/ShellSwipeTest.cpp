/*
 * Checks how sideways scrolling becomes a tab swipe of 1 or -1, reported through the controller's
 * onSwipe. One group of tests hands ready-made wheel steps to the controller; another sends real
 * wheel events to a window, so that the normalizer first has to work out phases, distances and
 * natural scrolling. A controller sums the movement of one gesture, fires at most once for it, and
 * takes events from its window only while started. The last test checks that a swipe area starts
 * and stops its controller as it is enabled and disabled.
 */
#include "FeatureUI/Notch/NotchSwipeArea.h"
#include "FeatureUI/Notch/NotchTabSwipeController.h"
#include "FeatureUI/Notch/NotchWheelNormalizer.h"

#include <QCoreApplication>
#include <QPointingDevice>
#include <QQuickWindow>
#include <QWheelEvent>
#include <QWindow>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

using Phase = NotchWheelStep::Phase;

// The defaults describe an upright touchpad step at (10, 10); a test changes only the field it is
// about.
NotchWheelStep swipeStep(Phase phase, double dx = 0, double dy = 0, QPointF at = { 10, 10 }, bool inverted = false)
{
    NotchWheelStep step;
    step.precise = true;
    step.phase = phase;
    step.delta = { dx, dy };
    step.position = at;
    step.inverted = inverted;
    return step;
}

class ShellSwipe : public ::testing::Test
{
public:
    ShellSwipe()
    {
        controller.setWindow(&window);
        controller.onSwipe = [this](int d) { swipes.push_back(d); };
        controller.start();
    }

    // The opening step resets the sum and lets the gesture fire again. No end is sent, so calls
    // can follow one another and each counts as a new gesture.
    void gesture(std::initializer_list<QPointF> changes, QPointF at = { 10, 10 }, bool inverted = false)
    {
        controller.handle(swipeStep(Phase::began, 0, 0, at, inverted));
        for (const QPointF& d : changes)
            controller.handle(swipeStep(Phase::changed, d.x(), d.y(), at, inverted));
    }

    QWindow window;
    // The callback says whether a device scrolls naturally. It has no part in these tests, whose
    // steps already carry their own inverted flag.
    NotchTabSwipeController controller { NotchWheelNormalizer([](qint64) { return false; }) };
    std::vector<int> swipes;
};

} // namespace

TEST_F(ShellSwipe, FiresOnceAtSixtyPointsMostlySideways)
{
    struct Row {
        const char* name;
        std::initializer_list<QPointF> changes;
        std::vector<int> swipes;
    };
    // The sums over the gesture decide, not single steps. 60 across and 30 down fails because 60
    // is not more than twice 30; one more point across makes 61 and fires. 30 + 29.9 stays under
    // 60. Once fired, even 200 points back do nothing.
    const Row rows[] = {
        { "exactly sixty", { { 30, 0 }, { 30, 0 } }, { 1 } },
        { "just short", { { 30, 0 }, { 29.9, 0 } }, {} },
        { "not more than twice the vertical", { { 60, 30 } }, {} },
        { "until the horizontal grows", { { 60, 30 }, { 1, 0 } }, { 1 } },
        { "the other way", { { -70, 5 } }, { -1 } },
        { "at most once", { { 60, 0 }, { 60, 0 }, { -200, 0 } }, { 1 } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        swipes.clear();
        gesture(row.changes);
        EXPECT_EQ(swipes, row.swipes);
    }
}

TEST_F(ShellSwipe, TheSameFingerMovementGivesTheSameDirectionEitherWay)
{
    // Fingers to the left: positive deltas, or negative ones under natural
    // scrolling, which the step reports.
    gesture({ { 70, 0 } });
    // The inverted flag turns -70 back into 70, so both gestures give 1.
    gesture({ { -70, 0 } }, { 10, 10 }, true);
    EXPECT_EQ(swipes, (std::vector<int> { 1, 1 }));
}

TEST_F(ShellSwipe, ImpreciseMomentumAndPhaselessStepsNeverCount)
{
    // With a gesture open, each step of 100 points below would fire if it were counted, so the
    // empty list shows that each kind is ignored.
    controller.handle(swipeStep(Phase::began));
    NotchWheelStep wheel = swipeStep(Phase::changed, 100);
    wheel.precise = false;
    controller.handle(wheel);
    controller.handle(swipeStep(Phase::none, 100));
    NotchWheelStep coasting = swipeStep(Phase::changed, 100);
    coasting.momentum = true;
    controller.handle(coasting);
    controller.handle(swipeStep(Phase::other, 100));
    EXPECT_TRUE(swipes.empty());

    // Changes before any begin count from zero.
    NotchTabSwipeController fresh { NotchWheelNormalizer([](qint64) { return false; }) };
    // This controller is never started: handle works without it, since starting only concerns the
    // window's events.
    fresh.setWindow(&window);
    int fired = 0;
    fresh.onSwipe = [&](int) { ++fired; };
    // 61 points pass the mark of 60 in a single step, with no opening step before it.
    fresh.handle(swipeStep(Phase::changed, 61));
    EXPECT_EQ(fired, 1);
}

TEST_F(ShellSwipe, ExclusionsAreDecidedWhereTheGestureBegins)
{
    QList<QRectF> excluded { QRectF(0, 0, 100, 20) };
    // The controller keeps a function and not a list, so clearing excluded later in the test is
    // seen by the next gesture.
    controller.setExclusions([&excluded] { return excluded; });
    gesture({ { 80, 0 } }, { 50, 10 });
    EXPECT_TRUE(swipes.empty());
    // Half-open: the bottom edge is outside, the top-left corner inside.
    gesture({ { 80, 0 } }, { 50, 20 });
    // Of these two gestures only the first fires: y = 20 lies just outside a frame of height 20,
    // while (0, 0) belongs to it.
    gesture({ { 80, 0 } }, { 0, 0 });
    EXPECT_EQ(swipes.size(), 1U);
    // Crossing into the frame after beginning elsewhere still counts.
    controller.handle(swipeStep(Phase::began, 0, 0, { 50, 40 }));
    controller.handle(swipeStep(Phase::changed, 80, 0, { 50, 10 }));
    EXPECT_EQ(swipes.size(), 2U);
    excluded.clear();
    gesture({ { 80, 0 } }, { 50, 10 });
    EXPECT_EQ(swipes.size(), 3U);
}

TEST_F(ShellSwipe, ARegionSwipeMustBeginInsideItsFrame)
{
    // The reverse of an exclusion: (10, 10) is outside this frame and is refused, while a gesture
    // begun at (120, 120) counts even when its next step is at (400, 400).
    controller.setInclusionFrame(QRectF(100, 100, 50, 50));
    gesture({ { 80, 0 } }, { 10, 10 });
    EXPECT_TRUE(swipes.empty());
    controller.handle(swipeStep(Phase::began, 0, 0, { 120, 120 }));
    controller.handle(swipeStep(Phase::changed, 80, 0, { 400, 400 }));
    EXPECT_EQ(swipes.size(), 1U);
}

namespace {

// Wheel events as the X11 platform sends them: no phases, no pixel deltas.
class ShellSwipeEvents : public ::testing::Test
{
public:
    ShellSwipeEvents()
    {
        controller.setWindow(&window);
        controller.onSwipe = [this](int d) { swipes.push_back(d); };
        controller.start();
    }

    // sendEvent delivers before it returns, so swipes can be checked at once. The timestamp is set
    // by hand because the pauses between gestures are measured with it, which spares the tests any
    // real waiting.
    void send(const QPointingDevice& device, QPoint angle, quint64 timestamp, Qt::ScrollPhase phase = Qt::NoScrollPhase, QPoint pixels = {},
        bool inverted = false, QWindow* to = nullptr)
    {
        QWheelEvent event(QPointF(10, 10), QPointF(10, 10), pixels, angle, Qt::NoButton, Qt::NoModifier, phase, inverted,
            Qt::MouseEventNotSynthesized, &device);
        event.setTimestamp(timestamp);
        QCoreApplication::sendEvent(to ? to : &window, &event);
    }

    QPointingDevice touchpad { QStringLiteral("touchpad"), 11, QInputDevice::DeviceType::TouchPad, QPointingDevice::PointerType::Finger,
        QInputDevice::Capability::Position | QInputDevice::Capability::Scroll, 2, 0 };
    // Differs from the first touchpad only in name and id; id 12 is the one the lookup below calls
    // natural.
    QPointingDevice naturalPad { QStringLiteral("natural touchpad"), 12, QInputDevice::DeviceType::TouchPad,
        QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position | QInputDevice::Capability::Scroll, 2, 0 };
    QPointingDevice mouse { QStringLiteral("mouse"), 13, QInputDevice::DeviceType::Mouse, QPointingDevice::PointerType::Generic,
        QInputDevice::Capability::Position | QInputDevice::Capability::Scroll, 1, 3 };
    QWindow window;
    // Records each device id that the normalizer asks about, to show how often it asks.
    QList<qint64> lookedUp;
    NotchTabSwipeController controller { NotchWheelNormalizer([this](qint64 id) {
        lookedUp << id;
        return id == 12;
    }) };
    std::vector<int> swipes;
};

} // namespace

TEST_F(ShellSwipeEvents, TouchpadGesturesAreToldApartByTheQuietBetweenThem)
{
    // 240 / 8 = 30 points a step: the second step of a gesture fires.
    send(touchpad, { 240, 0 }, 1000);
    send(touchpad, { 240, 0 }, 1020);
    send(touchpad, { 240, 0 }, 1040);
    EXPECT_EQ(swipes, std::vector<int> { 1 });
    // Within 200 ms the fired gesture goes on; 200 ms of quiet begins a new one.
    send(touchpad, { 240, 0 }, 1200);
    // 1200 comes 160 ms after 1040 and still belongs to the fired gesture. 1400 comes 200 ms later
    // and opens a new one, which holds only 30 points.
    send(touchpad, { 240, 0 }, 1400);
    EXPECT_EQ(swipes, std::vector<int> { 1 });
    // After 220 ms another gesture begins and the 30 points from 1400 are forgotten: -30 and -30
    // reach the mark the other way.
    send(touchpad, { -240, 0 }, 1620);
    send(touchpad, { -240, 0 }, 1640);
    EXPECT_EQ(swipes, (std::vector<int> { 1, -1 }));
}

TEST_F(ShellSwipeEvents, ANaturalScrollingDeviceSwipesTheSameWay)
{
    // The same leftward fingers: the natural device reports the opposite deltas.
    send(naturalPad, { -240, 0 }, 1000);
    send(naturalPad, { -240, 0 }, 1020);
    send(naturalPad, { -240, 0 }, 2000);
    send(naturalPad, { -240, 0 }, 2020);
    EXPECT_EQ(swipes, (std::vector<int> { 1, 1 }));
    // Four events in two gestures led to one lookup, so the answer is remembered for each device.
    EXPECT_EQ(lookedUp, QList<qint64> { 12 });
}

TEST_F(ShellSwipeEvents, WheelsMomentumAndOtherWindowsNeverSwipe)
{
    // 1200 / 8 = 150 points an event, far above the mark, so it is the kind of device that keeps
    // these from swiping.
    for (int i = 0; i < 5; ++i)
        send(mouse, { -1200, 0 }, 1000 + 20 * i);
    send(touchpad, { 0, 0 }, 3000, Qt::ScrollBegin, { 0, 0 });
    send(touchpad, { 0, 0 }, 3010, Qt::ScrollMomentum, { -100, 0 });
    QWindow other;
    // 800 / 8 = 100 points would fire on the watched window; here they go to another one.
    send(touchpad, { -800, 0 }, 5000, Qt::NoScrollPhase, {}, false, &other);
    send(touchpad, { -800, 0 }, 5010, Qt::NoScrollPhase, {}, false, &other);
    EXPECT_TRUE(swipes.empty());

    // Platform phases and pixel deltas are taken as given.
    send(touchpad, { 0, 0 }, 6000, Qt::ScrollBegin, { 0, 0 });
    // The pixel delta is used without the division by 8: -61 is enough by itself, although the
    // angle is zero.
    send(touchpad, { 0, 0 }, 6010, Qt::ScrollUpdate, { -61, 0 });
    EXPECT_EQ(swipes, std::vector<int> { -1 });
}

TEST_F(ShellSwipeEvents, AStoppedControllerSeesNothing)
{
    controller.stop();
    send(touchpad, { -800, 0 }, 1000);
    send(touchpad, { -800, 0 }, 1010);
    EXPECT_TRUE(swipes.empty());
    controller.start();
    // -100 points fire on the first event, and the second belongs to the same gesture, hence one
    // swipe. Nothing sent while stopped is made up for.
    send(touchpad, { -800, 0 }, 2000);
    send(touchpad, { -800, 0 }, 2010);
    EXPECT_EQ(swipes.size(), 1U);
}

namespace {

// An area made as QML makes one, that tells who listens to its enabling.
class ProbedSwipeArea : public NotchSwipeArea
{
public:
    // The parent is set between the two parser calls, so the area already inherits its parent's
    // enabling when it completes.
    explicit ProbedSwipeArea(QQuickItem* parent)
    {
        classBegin();
        setParentItem(parent);
        componentComplete();
    }
    // receivers is protected in QObject, so only a subclass can ask for the count.
    [[nodiscard]] int enabledChangedListeners() const { return receivers(SIGNAL(enabledChanged())); }
};

} // namespace

// An item is enabled again when its base class unparents it on the way out,
// after the area's own members went: the area follows its enabling while it
// is whole (the item's change handler) and never through its own signal.
TEST(ShellSwipeArea, FollowsItsEnablingWithoutListeningToItsOwnSignal)
{
    QQuickWindow window;
    QQuickItem host(window.contentItem());
    // Disabled before the area exists, to check the state taken up on completion and not only
    // later changes. An item counts as disabled while its parent is.
    host.setEnabled(false);
    ProbedSwipeArea area(&host);
    EXPECT_FALSE(area.controller().isStarted());
    host.setEnabled(true);
    EXPECT_TRUE(area.controller().isStarted());
    host.setEnabled(false);
    EXPECT_FALSE(area.controller().isStarted());
    // Checked after the area has followed two changes, so it cannot have done so through a
    // connection to enabledChanged.
    EXPECT_EQ(area.enabledChangedListeners(), 0);
}
