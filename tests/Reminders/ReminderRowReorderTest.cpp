/*
 * Drives the drag that reorders reminder rows and checks its offsets, cues, tilt, commit and
 * landing. A gesture is a run of change calls for one key, closed by end or cancel; the first
 * accepted change lifts the row, and later ones move it and pick the target slot. Rig supplies
 * real items as row frames and records the cues and commits that the reorder calls back with.
 * Effects that wait, such as the tilt's settling and the landing pulse, happen only when a test
 * advances the rig's timeline.
 */
#include "FeatureUI/Reminders/ReminderRowReorder.h"

#include "support/FakeFocusTimeline.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace vantle;
using Cue = DragPianoSound::Cue;

namespace {

// The key is both identifier and title; frames and gestures find a row by that identifier.
Reminder reminder(const QString& key)
{
    Reminder r;
    r.id = ReminderID { key, std::nullopt };
    r.title = key;
    return r;
}

// Three rows A, B, C, 300 × 30 with 4 between them, in a list's content
// item, and a reorder over them on a hand-driven clock.
struct Rig {
    explicit Rig(QList<ReminderEntry> entries = { { reminder("A"), 0 }, { reminder("B"), 0 }, { reminder("C"), 0 } }, double width = 300)
    {
        frames.setRoot(&root);
        double y = 0;
        for (const ReminderEntry& entry : entries) {
            // The root is the item's parent and deletes it, so the rig keeps no pointer of its
            // own.
            auto* row = new QQuickItem(&root);
            row->setPosition({ 0, y });
            row->setSize({ width, 30 });
            frames.setItem(entry.reminder.id.calendarItemIdentifier, row);
            // Row height 30 plus a gap of 4; it has to agree with setSpacing below, as the
            // expected offsets are multiples of 34.
            y += 34;
        }
        reorder.setFrames(&frames);
        reorder.setSpacing(4);
        reorder.setSideStretch(8);
        reorder.setVolume(0.5);
        // Moved only here, after the loop above has read the entries to place the rows.
        reorder.setEntries(std::move(entries));
        // Every cue has to arrive with the volume set above; the check runs inside whichever test
        // plays the cue.
        reorder.setCuePlayer([this](Cue cue, double volume) {
            cues.push_back(cue);
            EXPECT_EQ(volume, 0.5);
        });
        reorder.setCommit([this](const ReminderReorderDrag& drag) { commits.push_back(drag.targetSlot()); });
    }

    // dy and dx are the whole movement since the press, not a step: calls with 4, 21 and 40 leave
    // the row 40 down. The press point is in the row's own coordinates.
    void drag(const QString& key, double dy, double vy = 0, double dx = 0, QPointF press = { 30, 15 })
    {
        reorder.change(key, press, { dx, dy }, { 0, vy });
    }

    QQuickItem root;
    // Declared before the reorder, which holds a pointer to it, so it is destroyed after the
    // reorder.
    ReminderRowFrames frames;
    std::shared_ptr<test::FakeFocusTimeline> timeline = std::make_shared<test::FakeFocusTimeline>();
    ReminderRowReorder reorder { timeline };
    std::vector<Cue> cues;
    std::vector<int> commits;
};

} // namespace

TEST(ReminderRowReorder, LiftsMovesAndCommitsOnceWithItsCues)
{
    Rig rig;
    rig.drag("B", 4);
    ASSERT_TRUE(rig.reorder.dragging());
    EXPECT_TRUE(rig.reorder.isLifted("B"));
    EXPECT_FALSE(rig.reorder.isLifted("A"));
    EXPECT_EQ(rig.reorder.offsetFor("B"), 4);
    rig.drag("A", 40); // another row's gesture during the drag does nothing
    EXPECT_EQ(rig.reorder.dragKey(), "B");
    // 21 is more than half of the 34 step, so B takes slot 2. C moves up by one step, and the gap
    // opens at 2 × 34 = 68.
    rig.drag("B", 21);
    EXPECT_EQ(rig.reorder.targetSlot(), 2);
    EXPECT_EQ(rig.reorder.offsetFor("C"), -34);
    EXPECT_EQ(rig.reorder.slotRect(), QRectF(0, 68, 300, 30));
    rig.drag("B", 40); // same slot: no cue
    QSignalSpy committed(&rig.reorder, &ReminderRowReorder::committed);
    QSignalSpy ended(&rig.reorder, &ReminderRowReorder::gestureEnded);
    QSignalSpy changed(&rig.reorder, &ReminderRowReorder::gestureChanged);
    // The long form adds one more point, which the signal hands on as argument 1; the velocity
    // comes out as argument 3.
    rig.reorder.change("B", { 30, 15 }, { 0, 41 }, { 0, 120 }, { 200, 300 });
    ASSERT_EQ(changed.count(), 1) << "every change goes on to the tear-off";
    EXPECT_EQ(changed.at(0).at(1).toPointF(), QPointF(200, 300));
    EXPECT_EQ(changed.at(0).at(3).toPointF(), QPointF(0, 120));
    rig.reorder.end("B", {}, { 200, 301 }, { 0, 41 });
    EXPECT_EQ(rig.commits, std::vector<int> { 2 });
    ASSERT_EQ(committed.count(), 1);
    // The keys are listed in the order before the move, although the commit has already reported
    // slot 2.
    EXPECT_EQ(committed.at(0).at(2).toStringList(), (QStringList { "A", "B", "C" }));
    EXPECT_FALSE(rig.reorder.dragging());
    // One moveDay for the single change of slot; the movements to 40 and 41 stay in slot 2 and add
    // none.
    EXPECT_EQ(rig.cues, (std::vector<Cue> { Cue::pickUp, Cue::moveDay, Cue::drop }));
    ASSERT_EQ(ended.count(), 1);
    EXPECT_EQ(ended.at(0).at(1).toPointF(), QPointF(200, 301));
    // The rows keep their drawn place for the glide into the new order.
    EXPECT_EQ(rig.reorder.settleFrom("B"), 34 + 34 + ReminderReorderDrag::rubberBand(7));
    // C was drawn one step up, at 68 - 34 = 34. B could travel 34 to the last slot, so of its 41
    // only the 7 beyond that goes through the rubber band.
    EXPECT_EQ(rig.reorder.settleFrom("C"), 34);
    // NaN means there is no place to glide from. It has to be tested with isnan, since NaN equals
    // nothing, not even itself.
    EXPECT_TRUE(std::isnan(rig.reorder.settleFrom("elsewhere")));
}

TEST(ReminderRowReorder, ReleaseInPlaceCommitsNothingButStillSoundsAndLands)
{
    Rig rig;
    // 10 is less than half a step, so the target is still B's own slot.
    rig.drag("B", 10);
    rig.reorder.end("B", {});
    EXPECT_TRUE(rig.commits.empty());
    EXPECT_EQ(rig.cues.back(), Cue::drop);
    QSignalSpy landing(&rig.reorder, &ReminderRowReorder::landingChanged);
    // The landing begins 140 ms after the release, and 90 ms later it is over.
    rig.timeline->advance(139);
    EXPECT_FALSE(rig.reorder.isLanding());
    rig.timeline->advance(1);
    EXPECT_TRUE(rig.reorder.isLanding());
    EXPECT_EQ(rig.reorder.landingKey(), "B");
    rig.timeline->advance(90);
    EXPECT_FALSE(rig.reorder.isLanding());
}

TEST(ReminderRowReorder, RefusalsCancelAndAcceptance)
{
    // A single row has no other slot to go to, so the gesture is refused before the pick-up cue.
    Rig rig({ { reminder("A"), 0 } });
    rig.drag("A", 10);
    EXPECT_FALSE(rig.reorder.dragging()) << "no sibling";
    EXPECT_TRUE(rig.cues.empty());

    Rig carrying;
    carrying.reorder.setAccepting(false);
    carrying.drag("B", 10);
    EXPECT_FALSE(carrying.reorder.dragging());
    carrying.reorder.setAccepting(true);
    // The earlier refusal leaves nothing behind: the same row lifts as soon as drags are accepted
    // again.
    carrying.drag("B", 30);
    ASSERT_TRUE(carrying.reorder.dragging());
    // A grab taken away ends the drag without a commit; the next drag starts.
    carrying.reorder.cancel("B");
    EXPECT_FALSE(carrying.reorder.dragging());
    EXPECT_TRUE(carrying.commits.empty());
    carrying.drag("A", 30);
    EXPECT_EQ(carrying.reorder.dragKey(), "A");
}

TEST(ReminderRowReorder, TiltComesFromTheGrabAndTheSpeed)
{
    Rig wide;
    wide.drag("B", 4, 0, 0, { 30, 15 });
    // The grab is 30 in from the left, so the far end is 270 away, and atan(12 / 270) is 2.545
    // degrees: that end swings by 12 points at most.
    EXPECT_NEAR(wide.reorder.maxTilt(), 2.545, 0.001);
    EXPECT_EQ(wide.reorder.anchor(), QPointF(0.1, 0.5));
    // At the middle the arm is 150 and atan(12 / 150) would be about 4.6 degrees, so the cap of 3
    // applies. At 460 wide the arm is 230 and the result, about 2.99, stays just under it.
    EXPECT_NEAR(ReminderRowReorder::maxTiltFor(300, 0.5), 3, 1e-9);
    EXPECT_NEAR(ReminderRowReorder::maxTiltFor(460, 0.5), std::atan(12.0 / 230) * 180 / std::numbers::pi, 1e-9);
    EXPECT_LT(ReminderRowReorder::maxTiltFor(460, 0.5), 3);

    EXPECT_EQ(wide.reorder.tilt(), 0) << "upright until a clear movement";
    wide.drag("B", 5, 40);
    EXPECT_EQ(wide.reorder.tilt(), 0) << "40 is not clear";
    wide.drag("B", 6, 900);
    EXPECT_NEAR(wide.reorder.tilt(), wide.reorder.maxTilt(), 1e-9);
    wide.drag("B", 6, 0);
    EXPECT_NEAR(wide.reorder.tilt(), 0.6 * wide.reorder.maxTilt(), 1e-9) << "still: 0.6 in the last direction";
    // The three speeds lie on 0.6 + 0.4 × speed / 900: 0 gives 0.6, 450 gives 0.8 and 900 gives 1.
    // The direction sets the sign.
    wide.drag("B", 5, -450);
    EXPECT_NEAR(wide.reorder.tilt(), -0.8 * wide.reorder.maxTilt(), 1e-9);

    // Drift: a rubber band that reaches half its limit at twice it.
    wide.drag("B", 5, 0, 16);
    // The limit is the rig's side stretch of 8: 8 × (1 - 1 / (1 + 16 / 16)) = 4.
    EXPECT_NEAR(wide.reorder.drift(), 4, 1e-9);
    wide.drag("B", 5, 0, -100);
    EXPECT_NEAR(wide.reorder.drift(), -8 * (1 - 1 / (1 + 100.0 / 16)), 1e-9);
    EXPECT_NEAR(wide.reorder.drift(), -6.9, 0.01);

    // A missing frame: centre anchor, no tilt; reduced motion: no swing.
    Rig reduced;
    reduced.reorder.setReduceMotion(true);
    reduced.drag("B", 4, 900);
    EXPECT_FALSE(reduced.reorder.swings());
    EXPECT_EQ(reduced.reorder.tilt(), 0);
}

TEST(ReminderRowReorder, APausedCardSettlesToSixtyPercentOnlyWhenCurrent)
{
    Rig rig;
    rig.drag("B", 4, 900);
    const double max = rig.reorder.maxTilt();
    rig.timeline->advance(89);
    EXPECT_NEAR(rig.reorder.tilt(), max, 1e-9);
    rig.drag("B", 8, 900); // a newer sway makes the first settle stale
    // Now at 139 ms, past the 90 ms at which the first settle was due. The second counts from 89
    // ms, so it comes at 179.
    rig.timeline->advance(50);
    EXPECT_NEAR(rig.reorder.tilt(), max, 1e-9);
    rig.timeline->advance(40);
    EXPECT_NEAR(rig.reorder.tilt(), 0.6 * max, 1e-9);
    EXPECT_EQ(rig.reorder.swayAnimation().value("response").toDouble(), 0.42);

    // A settle that wakes after the release does nothing.
    rig.drag("B", 12, 900);
    rig.reorder.end("B", {});
    rig.timeline->advance(90);
    EXPECT_EQ(rig.reorder.tilt(), 0);
}

TEST(ReminderRowReorder, ANewDragCutsTheLandingShort)
{
    Rig rig;
    rig.drag("B", 4);
    rig.reorder.end("B", {});
    // The landing would begin at 140 ms, so it is still waiting when A is picked up.
    rig.timeline->advance(100);
    rig.drag("A", 4);
    rig.timeline->advance(200);
    EXPECT_FALSE(rig.reorder.isLanding());

    Rig dipping;
    dipping.drag("B", 4);
    dipping.reorder.end("B", {});
    // 150 ms falls inside the pulse, which runs from 140 to 230.
    dipping.timeline->advance(150);
    ASSERT_TRUE(dipping.reorder.isLanding());
    dipping.drag("B", 4);
    EXPECT_FALSE(dipping.reorder.isLanding()) << "a new pick-up ends the pulse at once";

    Rig reduced;
    reduced.reorder.setReduceMotion(true);
    reduced.drag("B", 4);
    reduced.reorder.end("B", {});
    reduced.timeline->advance(500);
    EXPECT_FALSE(reduced.reorder.isLanding());
    EXPECT_EQ(reduced.reorder.offsetAnimation().value("spring").toBool(), false);
}

TEST(ReminderRowReorder, TheDropThrowsTowardTheGap)
{
    Rig rig;
    rig.drag("B", 30);
    // A copy, so that pull can be changed below without touching the running drag.
    ReminderReorderDrag drag = *rig.reorder.drag();
    // 34 - 30 = 4 points to go.
    const std::vector<std::pair<double, double>> rows { { 100, 12 }, { 24, 6 }, { -100, -2 }, { 0, 0 } };
    // The initial velocity is the speed divided by the distance left, held between -2 and 12: 24 /
    // 4 = 6, while 100 / 4 = 25 becomes 12 and -100 / 4 = -25 becomes -2.
    for (const auto& [velocity, initial] : rows)
        EXPECT_EQ(ReminderRowReorder::dropAnimation(drag, velocity, false).value("initialVelocity", 0).toDouble(), initial) << velocity;
    // Only 0.5 is left; dividing 500 by it would give 1000, so this close to the gap no throw is
    // added.
    drag.pull = 33.5; // within a point of the gap
    EXPECT_EQ(ReminderRowReorder::dropAnimation(drag, 500, false).value("initialVelocity", 0).toDouble(), 0);
    const QVariantMap spring = ReminderRowReorder::dropAnimation(drag, 0, false);
    // Damping 25 and stiffness 300 at unit mass, written as a damping fraction: about 0.72.
    EXPECT_NEAR(spring.value("dampingFraction").toDouble(), 25 / (2 * std::sqrt(300.0)), 1e-9);
    EXPECT_EQ(ReminderRowReorder::dropAnimation(drag, 100, true).value("spring").toBool(), false);
}
