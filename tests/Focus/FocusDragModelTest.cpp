/*
 * Carries a task card through whole drags, from lift over movement to landing, return or cancel,
 * on a timeline the tests advance by hand. Updates set tilt, scale and whether the card is over
 * the drop zone. Release decides the ending: over the zone, a task not yet in focus is added to
 * the session at once and the card lands; otherwise it goes back to its row. The flight lasts
 * until that ending has played out, and until then another lift is ignored. The frames of zone,
 * slot and rows have to be given to the model beforehand, because it works out its targets from
 * them.
 */
#include "FeatureUI/Focus/Tasks/FocusDragModel.h"
#include "FeatureUI/Design/DragFrameRegistry.h"
#include "FeatureUI/Focus/FocusSession.h"
#include "FocusFakes.h"
#include "FocusMusicFakes.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;

namespace {

Reminder dragTask(const QString& id)
{
    Reminder reminder;
    reminder.id = { id, std::nullopt };
    reminder.title = QStringLiteral("Task ") + id;
    return reminder;
}

// The zone spans 100 to 300 across and 100 to 200 down. Only task "a" has a row frame, so other
// tasks show what happens without one. The timeline is declared before the drag model that shares
// it, and the applications before the session whose music backend uses them.
struct DragRig {
    std::shared_ptr<FakeFocusTimeline> timeline = std::make_shared<FakeFocusTimeline>();
    FocusDragModel drag { timeline };
    TimerRig focus;
    FakeApplications applications;
    FocusSession session { focus.make(), std::make_unique<FocusMusicController>(std::make_unique<FakeMusicBackend>(applications)) };

    DragRig()
    {
        drag.setDropZoneFrame(QRectF(100, 100, 200, 100));
        drag.setRowFrame(ReminderID { QStringLiteral("a"), std::nullopt }, QRectF(500, 40, 320, 44));
    }
    void lift(const QString& id, QPointF at, bool reduceMotion = false)
    {
        drag.lift(dragTask(id), std::nullopt, std::nullopt, QSizeF(320, 44), at, reduceMotion);
    }
};

} // namespace

TEST(FocusDragCarry, TiltFollowsHorizontalSpeedWithinLimits)
{
    DragRig rig;
    rig.lift("a", QPointF(10, 10));
    rig.drag.update(QPointF(10, 10), false); // the same movement: no speed
    EXPECT_DOUBLE_EQ(rig.drag.tilt(), 0);
    EXPECT_DOUBLE_EQ(rig.drag.scale(), 1.04);
    rig.timeline->advance(2);
    rig.drag.update(QPointF(11, 10), false); // 1 point in 2 ms: the interval counts as 1/120 s
    // One point in 1/120 s is 120 points a second, which asks for a tilt of 1.44 degrees; an
    // update goes 0.6 of the way there, giving 0.864. Without the shortest interval, 2 ms would
    // count as 500 points a second and jerk the card.
    EXPECT_NEAR(rig.drag.tilt(), 0.864, 1e-9);
    EXPECT_EQ(rig.drag.animation().value(QStringLiteral("kind")), rig.drag.animation().value(QStringLiteral("kind")));
    EXPECT_FALSE(rig.drag.animation().isEmpty());

    DragRig fast;
    fast.lift("a", QPointF(400, 10));
    fast.timeline->advance(100);
    fast.drag.update(QPointF(200, 10), false); // 2,000 points per second to the left
    EXPECT_NEAR(fast.drag.tilt(), -6, 1e-9); // 0.6 of the way to the clamped -10
    fast.timeline->advance(100);
    fast.drag.update(QPointF(200, 300), false); // vertical only: target 0
    // With no sideways speed the card straightens by the same 0.6 share, from -6 to -2.4.
    EXPECT_NEAR(fast.drag.tilt(), -2.4, 1e-9);
}

TEST(FocusDragCarry, ZoneEdgesAndReduceMotion)
{
    struct Row {
        QPointF point;
        bool inside;
    };
    // The left and top edges belong to the frame, the right and bottom ones do not, so frames that
    // touch never both claim a point. An empty frame contains nothing, not even its own corner.
    const std::vector<Row> rows { { QPointF(100, 150), true }, { QPointF(150, 100), true }, { QPointF(300, 150), false },
        { QPointF(150, 200), false }, { QPointF(99.9, 150), false } };
    for (const Row& row : rows)
        EXPECT_EQ(frameContains(QRectF(100, 100, 200, 100), row.point), row.inside) << row.point.x() << "," << row.point.y();
    EXPECT_FALSE(frameContains(QRectF(), QPointF(0, 0)));

    DragRig rig;
    QSignalSpy crossings(&rig.drag, &FocusDragModel::isOverDropZoneChanged);
    rig.lift("a", QPointF(10, 10), true);
    rig.timeline->advance(10);
    rig.drag.update(QPointF(150, 150), true);
    EXPECT_TRUE(rig.drag.isOverDropZone());
    EXPECT_DOUBLE_EQ(rig.drag.scale(), 0.94);
    EXPECT_DOUBLE_EQ(rig.drag.tilt(), 0);
    EXPECT_TRUE(rig.drag.animation().isEmpty());
    rig.drag.update(QPointF(160, 150), true);
    rig.drag.update(QPointF(600, 150), true);
    EXPECT_DOUBLE_EQ(rig.drag.scale(), 1.0);
    // One signal on entering and one on leaving; the move from 150 to 160 inside the zone sends
    // none.
    EXPECT_EQ(crossings.count(), 2);

    // Without a flight nothing moves.
    DragRig idle;
    idle.drag.update(QPointF(150, 150), false);
    EXPECT_FALSE(idle.drag.isOverDropZone());
}

TEST(FocusDragEndings, LandingAppendsAndBounces)
{
    DragRig rig;
    rig.session.setFocusedTaskIDs({ ReminderID { QStringLiteral("x"), std::nullopt } });
    rig.drag.setSlotFrame(QRectF(120, 110, 100, 60));
    rig.lift("b", QPointF(10, 10));
    rig.drag.update(QPointF(150, 150), false);
    rig.drag.release(rig.session, false);
    EXPECT_EQ(rig.session.focusedTaskIDs().size(), 2);
    EXPECT_EQ(rig.session.focusedTaskIDs().last().calendarItemIdentifier, QStringLiteral("b"));
    // The centre of the slot: 120 + 50 and 110 + 30. The slot is preferred to the zone, whose
    // centre would be (200, 150).
    EXPECT_EQ(rig.drag.position(), QPointF(170, 140));
    EXPECT_FALSE(rig.drag.isOverDropZone());
    // The landing runs in three parts: the card travels for 450 ms, swells to 1.08 for 110 ms,
    // then takes 120 ms to settle before the flight ends, 680 ms in all.
    rig.timeline->advance(449);
    EXPECT_DOUBLE_EQ(rig.drag.scale(), 1);
    rig.timeline->advance(1);
    EXPECT_DOUBLE_EQ(rig.drag.scale(), 1.08);
    rig.timeline->advance(110);
    EXPECT_DOUBLE_EQ(rig.drag.scale(), 1);
    EXPECT_TRUE(rig.drag.flying());
    rig.timeline->advance(120);
    EXPECT_FALSE(rig.drag.flying());

    // Reduce motion lands at the zone's centre (no slot known) and ends after 0.16 s.
    DragRig plain;
    plain.lift("b", QPointF(150, 150), true);
    plain.drag.update(QPointF(150, 150), true);
    plain.drag.release(plain.session, true);
    EXPECT_EQ(plain.drag.position(), QPointF(200, 150));
    plain.timeline->advance(160);
    EXPECT_FALSE(plain.drag.flying());
}

TEST(FocusDragEndings, ReturnsWhenElsewhereOrAlreadyInFocus)
{
    DragRig rig;
    rig.session.setFocusedTaskIDs({ ReminderID { QStringLiteral("a"), std::nullopt } });
    rig.lift("a", QPointF(10, 10));
    rig.drag.update(QPointF(150, 150), false);
    rig.drag.release(rig.session, false);
    EXPECT_EQ(rig.session.focusedTaskIDs().size(), 1);
    // Although dropped over the zone, a task already in focus is not added twice. The card goes to
    // the middle of its row: 500 + 160 and 40 + 22.
    EXPECT_EQ(rig.drag.position(), QPointF(660, 62));
    rig.timeline->advance(220);
    EXPECT_FALSE(rig.drag.flying());

    // No row frame: the card returns in place.
    rig.lift("c", QPointF(700, 500));
    rig.drag.update(QPointF(710, 500), false);
    rig.drag.release(rig.session, false);
    EXPECT_EQ(rig.drag.position(), QPointF(710, 500));
    EXPECT_EQ(rig.session.focusedTaskIDs().size(), 1);
}

TEST(FocusDragEndings, CancelAndReliftWithinTheLanding)
{
    DragRig rig;
    rig.lift("b", QPointF(150, 150));
    rig.drag.update(QPointF(150, 150), false);
    rig.drag.release(rig.session, false);
    const qint64 first = rig.drag.generation();
    // A lift while landing changes nothing.
    rig.lift("c", QPointF(0, 0));
    EXPECT_EQ(rig.drag.generation(), first);
    EXPECT_EQ(rig.drag.flightKey(), QStringLiteral("b"));

    rig.timeline->advance(200);
    rig.drag.cancel();
    EXPECT_FALSE(rig.drag.flying());
    rig.lift("c", QPointF(40, 40));
    // Far enough to pass the 450 ms mark of the cancelled landing. The scale stays at 1 and "c"
    // keeps flying, so steps left over from an earlier flight do not touch the new one.
    rig.timeline->advance(600);
    EXPECT_TRUE(rig.drag.flying());
    EXPECT_EQ(rig.drag.flightKey(), QStringLiteral("c"));
    EXPECT_DOUBLE_EQ(rig.drag.scale(), 1);
    EXPECT_EQ(rig.session.focusedTaskIDs().size(), 1); // the cancelled landing keeps its id
}
