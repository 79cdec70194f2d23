/*
 * Checks the flight of a dragged reminder card and the hit-testing of the list rows it can be
 * dropped on. Targets builds real items for the hit-testing; FlightRig joins a ReminderListFlight
 * to a fake timeline and records its cues. A flight goes from tearOff through takeHold and move to
 * land or returnHome. Its later stages come due as a test advances the timeline, which lets a test
 * stop one tick short of a limit and then step onto it.
 */
#include "FeatureUI/Reminders/ReminderListFlight.h"

#include "support/FakeFocusTimeline.h"

#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

using namespace vantle;
using Cue = DragPianoSound::Cue;

namespace {

ReminderID flightId(const QString& key)
{
    return ReminderID { key, std::nullopt };
}

QQuickItem* targetChild(QQuickItem* parent, QRectF geometry)
{
    auto* item = new QQuickItem(parent);
    item->setPosition(geometry.topLeft());
    item->setSize(geometry.size());
    return item;
}

// The lists area at x 0–200 with rows "home" (y 40–70) and "work" (y 70–100)
// in the column, and a rail at the same place holding "home" only at y 0–30.
struct Targets {
    // Every target is a direct child of root, so its own geometry is also its geometry in root's
    // coordinates, which the expected numbers rely on. targets is declared after root and is
    // therefore destroyed first, while the items still exist.
    Targets()
    {
        targets.setRoot(&root);
        targets.setItem(ReminderListDropTargets::kSidebarKey, targetChild(&root, { 0, 0, 200, 400 }));
        home = targetChild(&root, { 0, 40, 200, 30 });
        targets.setItem(ReminderListDropTargets::columnKey("home"), home);
        targets.setItem(ReminderListDropTargets::columnKey("work"), targetChild(&root, { 0, 70, 200, 30 }));
        targets.setItem(ReminderListDropTargets::railKey("home"), targetChild(&root, { 0, 0, 200, 30 }));
    }
    QQuickItem root;
    QQuickItem* home = nullptr;
    ReminderListDropTargets targets;
};

ReminderListFlight::Cargo carried(QList<ReminderID> ids = { flightId("a") })
{
    return { ids.first(), ids, "Call the bank", { "phone.fill", PaletteHue::Green }, QStringLiteral("#34C759"), QRectF(300, 200, 320, 40),
        QPointF(20, 10), { "home", "work" } };
}

// The cue player captures this, so a rig must stay where it was built and not be copied or moved.
// timeline has to be declared before flight, whose initializer takes it.
struct FlightRig {
    FlightRig()
    {
        flight.setCuePlayer([this](Cue cue, double volume) {
            cues.push_back(cue);
            EXPECT_EQ(volume, 0.7);
        });
    }
    void tearOff(bool moves = true, QList<ReminderID> ids = { flightId("a") })
    {
        flight.tearOff(carried(ids), QPointF(250, 210), QSizeF(-30, 0), 1.02, moves, 0.7);
    }
    std::shared_ptr<test::FakeFocusTimeline> timeline = std::make_shared<test::FakeFocusTimeline>();
    ReminderListFlight flight { timeline };
    std::vector<Cue> cues;
};

} // namespace

TEST(ReminderListDropTargets, HitTestsOnlyTheShownListsHalfOpen)
{
    Targets t;
    const QSet<QString> both { "home", "work" };
    struct Row {
        QPointF at;
        bool rail;
        QSet<QString> among;
        std::optional<QString> list;
    };
    // The edges matter because home ends and work begins at y 70. QRectF::contains counts far
    // edges as inside, so with it both rows would claim that point; here a row covers its top and
    // left edge but not its bottom and right one.
    const std::vector<Row> rows {
        { { 10, 40 }, false, both, "home" }, // top edge inside
        { { 0, 50 }, false, both, "home" }, // left edge inside
        { { 10, 70 }, false, both, "work" }, // bottom edge of home is work's top
        { { 200, 50 }, false, both, std::nullopt }, // right edge outside
        { { 10, 100 }, false, both, std::nullopt }, // bottom edge outside, between rows
        { { 10, 20 }, false, both, std::nullopt }, // a rail row, column shown
        { { 10, 20 }, true, both, "home" }, { { 10, 50 }, true, both, std::nullopt }, // a column row, rail shown
        { { 10, 50 }, false, { "work" }, std::nullopt }, // not accepting
        { { 10, 50 }, false, {}, std::nullopt }, { { -5, 50 }, false, both, std::nullopt }, // outside the lists area
    };
    for (const Row& row : rows)
        EXPECT_EQ(t.targets.list(row.at, row.rail, row.among), row.list) << row.at.x() << "," << row.at.y() << " rail " << row.rail;
    EXPECT_EQ(t.targets.frame("home", false), QRectF(0, 40, 200, 30));
    EXPECT_FALSE(t.targets.frame("work", true));
    EXPECT_EQ(t.targets.listAt({ 10, 80 }, false, { "work" }), "work");

    // The strip's hidden chip, made after the column's row, takes nothing
    // from it; with the column hidden, the shown chip is the target.
    QQuickItem* chip = targetChild(&t.root, { 0, 200, 80, 30 });
    chip->setVisible(false);
    t.targets.setItem(ReminderListDropTargets::stripKey("home"), chip);
    EXPECT_EQ(t.targets.list({ 10, 50 }, false, both), "home");
    chip->setVisible(true);
    t.home->setVisible(false);
    EXPECT_EQ(t.targets.list({ 10, 210 }, false, both), "home");
    EXPECT_FALSE(t.targets.list({ 10, 50 }, false, both));
    chip->setVisible(false);
    t.home->setVisible(true);

    // A hidden (collapsed) or deleted list's row catches nothing.
    t.home->setVisible(false);
    EXPECT_FALSE(t.targets.list({ 10, 50 }, false, both));
    t.home->setVisible(true);
    // The item goes while targets still has it recorded. Both list and frame must then find
    // nothing instead of reaching through the old pointer.
    delete t.home;
    EXPECT_FALSE(t.targets.list({ 10, 50 }, false, both));
    EXPECT_FALSE(t.targets.frame("home", false));

    ReminderListDropTargets none;
    EXPECT_FALSE(none.list({ 10, 50 }, false, both)) << "nothing recorded yet";
}

TEST(ReminderListFlight, TearOffHoldAndTargetsWithTheirCues)
{
    FlightRig rig;
    rig.flight.move({ 10, 10 }, {}, "home", QRectF()); // before any flight: nothing, not even the pointer
    EXPECT_EQ(rig.flight.pointer(), QPointF());
    rig.tearOff();
    EXPECT_EQ(rig.flight.serial(), 1);
    EXPECT_TRUE(rig.flight.isCarrying());
    EXPECT_TRUE(rig.flight.isCompact());
    EXPECT_EQ(rig.flight.scale(), 1.02);
    EXPECT_EQ(rig.flight.lag(), QSizeF(-30, 0));
    EXPECT_EQ(rig.flight.ghostIDs(), QSet<ReminderID> { flightId("a") });
    EXPECT_TRUE(rig.cues.empty()) << "the screen plays the pick-up";

    // Before the hold the scale stays, even over a list.
    rig.flight.move({ 100, 55 }, {}, "home", QRectF(0, 40, 200, 30));
    EXPECT_EQ(rig.flight.scale(), 1.02);
    EXPECT_EQ(rig.flight.lag(), QSizeF(-30, 0));
    // Home has been the target since the last move, yet only now does the card take the scale and
    // lag for it. The row's middle is 40 + 15 = 55, the pointer's own y, so the lean is 0.
    rig.flight.takeHold();
    EXPECT_EQ(rig.flight.scale(), 0.94);
    EXPECT_EQ(rig.flight.lag(), QSizeF(0, 0));
    rig.flight.takeHold(); // a second call changes nothing
    EXPECT_TRUE(rig.flight.isHeld());

    // Row middle 40 below the pointer: the card leans 45 % toward it.
    rig.flight.move({ 100, 45 }, {}, "home", QRectF(0, 70, 200, 30));
    // The middle is 70 + 15 = 85, so the lean is (85 - 45) × 0.45 = 18. The pointer's x of 100 is
    // the middle of the row's width.
    EXPECT_EQ(rig.flight.lag(), QSizeF(0, 18));
    rig.flight.move({ 100, 80 }, {}, "work", QRectF(0, 70, 200, 30));
    rig.flight.move({ 100, 300 }, {}, std::nullopt, std::nullopt);
    EXPECT_EQ(rig.flight.scale(), 1.04);
    EXPECT_EQ(rig.flight.lag(), QSizeF(0, 0));
    EXPECT_EQ(rig.cues, (std::vector<Cue> { Cue::moveDay, Cue::moveDay })) << "home, then work; leaving gives none, repeating home one";
}

TEST(ReminderListFlight, TiltClampsAndSettlesOnlyWhenCurrent)
{
    FlightRig rig;
    rig.tearOff();
    rig.flight.takeHold();
    // The next move shows the rate, 5.5 for a height of -1000, so 2000 would come to -11 and is
    // held at -9. The sign is opposite to that of the height.
    rig.flight.move({ 100, 300 }, QSizeF(500, 2000), std::nullopt, std::nullopt);
    EXPECT_EQ(rig.flight.tilt(), -9);
    rig.flight.move({ 100, 300 }, QSizeF(0, -1000), std::nullopt, std::nullopt);
    EXPECT_NEAR(rig.flight.tilt(), 5.5, 1e-9);
    rig.timeline->advance(79);
    EXPECT_NEAR(rig.flight.tilt(), 5.5, 1e-9);
    rig.timeline->advance(1);
    EXPECT_EQ(rig.flight.tilt(), 0);
    EXPECT_EQ(rig.flight.tiltAnimation().value("dampingFraction").toDouble(), 0.42);
}

TEST(ReminderListFlight, LandingCountsOneArrivalAndEnds)
{
    FlightRig rig;
    rig.tearOff();
    rig.flight.takeHold();
    rig.flight.move({ 100, 55 }, {}, "home", QRectF(0, 40, 200, 30));
    rig.flight.land("home", QPointF(20, 55), false);
    EXPECT_EQ(rig.flight.landingListID(), "home");
    EXPECT_EQ(rig.flight.scale(), 0.14);
    // The card heads for the given point, so lag is that point minus the pointer: (20 - 100, 55 -
    // 55) = (-80, 0).
    EXPECT_EQ(rig.flight.lag(), QSizeF(-80, 0));
    EXPECT_EQ(rig.flight.opacity(), 0);
    EXPECT_EQ(rig.flight.opacityAnimation().value("delay").toInt(), 120);
    EXPECT_EQ(rig.cues.back(), Cue::drop);
    // The arrival counts when the flight ends at 220, not when the drop is made, so the count
    // changes only once the card has landed.
    rig.timeline->advance(219);
    EXPECT_EQ(rig.flight.arrivalsFor("home"), 0);
    rig.timeline->advance(1);
    EXPECT_EQ(rig.flight.arrivalsFor("home"), 1);
    EXPECT_FALSE(rig.flight.hasCargo());
    EXPECT_FALSE(rig.flight.hasTarget());
    EXPECT_TRUE(rig.flight.ghostIDs().isEmpty()) << "rows that stay clear with the target";
    const size_t cues = rig.cues.size();
    rig.flight.land("home", QPointF(), false);
    EXPECT_EQ(rig.cues.size(), cues) << "no landing, and no sound, without a carry";

    rig.tearOff();
    rig.flight.land("home", QPointF(20, 55), false);
    rig.timeline->advance(220);
    // Two and not three: the count goes on from the first flight, and the land without cargo in
    // between added nothing.
    EXPECT_EQ(rig.flight.arrivalsFor("home"), 2);
}

TEST(ReminderListFlight, GhostsOfRowsThatLeaveStayTwoSecondsUnlessTheSetChanged)
{
    FlightRig rig;
    rig.tearOff(true, { flightId("a"), flightId("b") });
    // The last argument says that the rows leave their place. Their ghosts then outlast the
    // flight, which ends at 220, by another 2000, whereas a landing with false has cleared them by
    // 220.
    rig.flight.land("home", QPointF(), true);
    rig.timeline->advance(220);
    EXPECT_EQ(rig.flight.ghostIDs().size(), 2);
    rig.timeline->advance(1999);
    EXPECT_EQ(rig.flight.ghostIDs().size(), 2);
    rig.timeline->advance(1);
    EXPECT_TRUE(rig.flight.ghostIDs().isEmpty());

    FlightRig newer;
    newer.tearOff(true, { flightId("a") });
    newer.flight.land("home", QPointF(), true);
    newer.timeline->advance(220);
    newer.tearOff(true, { flightId("c") });
    // This reaches the moment at which the first landing's ghost clean-up is due, 2000 after its
    // end at 220. It has to notice that the set is no longer the one it was meant for.
    newer.timeline->advance(2000);
    EXPECT_EQ(newer.flight.ghostIDs(), QSet<ReminderID> { flightId("c") }) << "a newer carry's ghosts are left alone";
}

TEST(ReminderListFlight, ANewTearOffMakesTheOldCompletionsStale)
{
    FlightRig rig;
    rig.tearOff();
    rig.flight.land("home", QPointF(), false);
    // Stops inside the landing, which would end at 220. The next advance runs past that time, so
    // the old completion comes due while the second flight is carried and must neither count an
    // arrival nor drop the new cargo.
    rig.timeline->advance(100);
    rig.tearOff();
    rig.timeline->advance(500);
    EXPECT_EQ(rig.flight.arrivalsFor("home"), 0);
    EXPECT_TRUE(rig.flight.isCarrying()) << "the newer flight is not ended";

    rig.flight.returnHome(QRectF(300, 200, 320, 40));
    rig.timeline->advance(300);
    rig.tearOff();
    rig.timeline->advance(1000);
    EXPECT_TRUE(rig.flight.isCarrying());
}

TEST(ReminderListFlight, ReturnHomeWithAndWithoutAFrame)
{
    FlightRig rig;
    rig.tearOff();
    rig.flight.takeHold();
    rig.flight.move({ 120, 230 }, {}, std::nullopt, std::nullopt);
    rig.flight.returnHome(QRectF(300, 200, 320, 40));
    EXPECT_TRUE(rig.flight.returning());
    EXPECT_FALSE(rig.flight.isCompact());
    EXPECT_EQ(rig.flight.scale(), 1);
    // The grabbed point goes back to its place on the home row: frame corner plus grab point minus
    // pointer, which makes (200, -20).
    EXPECT_EQ(rig.flight.lag(), QSizeF(300 + 20 - 120, 200 + 10 - 230));
    EXPECT_EQ(rig.cues, std::vector<Cue> { Cue::drop });
    EXPECT_EQ(rig.flight.opacity(), 1);
    // A return has two stages. At 360 the ghosts clear and the card's opacity goes to 0; the cargo
    // must last 180 more, until the fade is over, or there would be nothing left to draw while it
    // fades.
    rig.timeline->advance(360);
    EXPECT_EQ(rig.flight.opacity(), 0);
    EXPECT_TRUE(rig.flight.ghostIDs().isEmpty());
    EXPECT_TRUE(rig.flight.hasCargo());
    rig.timeline->advance(180);
    EXPECT_FALSE(rig.flight.hasCargo());
    EXPECT_FALSE(rig.flight.returning());

    FlightRig lost;
    lost.tearOff();
    lost.flight.returnHome(std::nullopt);
    EXPECT_EQ(lost.flight.scale(), 0.8);
    EXPECT_EQ(lost.flight.opacity(), 0);
    EXPECT_TRUE(lost.flight.isCompact());
}

TEST(ReminderListFlight, WithoutMotionNothingLeansAndItEndsSooner)
{
    FlightRig rig;
    rig.tearOff(false);
    // takeHold is never called here: without motion the flight counts as held from the start, and
    // the lag and scale given to tearOff are dropped for 0 and 1.
    EXPECT_TRUE(rig.flight.isHeld());
    EXPECT_EQ(rig.flight.scale(), 1);
    EXPECT_EQ(rig.flight.lag(), QSizeF(0, 0));
    rig.flight.move({ 100, 45 }, QSizeF(0, 2000), "home", QRectF(0, 70, 200, 30));
    EXPECT_EQ(rig.flight.lag(), QSizeF(0, 0));
    EXPECT_EQ(rig.flight.tilt(), 0);
    EXPECT_EQ(rig.flight.scale(), 1);
    EXPECT_FALSE(rig.flight.targetAnimation().value("spring").toBool());
    EXPECT_EQ(rig.cues, std::vector<Cue> { Cue::moveDay }) << "cues still play";
    rig.flight.land("home", QPointF(20, 55), false);
    EXPECT_EQ(rig.flight.scale(), 1);
    rig.timeline->advance(160);
    EXPECT_EQ(rig.flight.arrivalsFor("home"), 1);

    rig.tearOff(false);
    rig.flight.returnHome(QRectF(300, 200, 320, 40));
    rig.timeline->advance(170);
    EXPECT_EQ(rig.flight.opacity(), 0);
    rig.timeline->advance(180);
    EXPECT_FALSE(rig.flight.hasCargo());
}

TEST(ReminderListFlight, CardSizeHoldAndAnchor)
{
    using Layout = ReminderListFlight::CardLayout;
    ReminderListFlight::Cargo cargo = carried();
    // cargo is captured by reference, so the changes made to its frame and grab point further down
    // reach the later calls. The flight asked for is 3 each time; a measurement made for 2 is
    // treated like none, which keeps the width of an earlier title off a new card.
    const auto layout = [&](bool compact, std::optional<ReminderListFlight::Measured> measured) {
        return ReminderListFlight::cardLayout(cargo, compact, 3, measured, 28, 4, 12, 20);
    };
    // Not compact, or measured for another flight: the home row's size, held where grabbed.
    for (const Layout& full : { layout(false, ReminderListFlight::Measured { 3, 100 }),
             layout(true, ReminderListFlight::Measured { 2, 100 }), layout(true, std::nullopt) }) {
        EXPECT_FALSE(full.compact);
        EXPECT_EQ(full.size, QSizeF(320, 40));
        EXPECT_EQ(full.hold, QPointF(20, 10));
        // The anchor is the hold as a fraction of the size, 20 / 320 and 10 / 40, so scaling about
        // it leaves the grabbed point in place.
        EXPECT_EQ(full.anchor, QPointF(20.0 / 320, 0.25));
    }
    const Layout pill = layout(true, ReminderListFlight::Measured { 3, 100 });
    EXPECT_TRUE(pill.compact);
    EXPECT_EQ(pill.size, QSizeF(124, 32));
    EXPECT_EQ(pill.hold, QPointF(20, 16)) << "at most spacing 5 in, vertically the middle";
    EXPECT_EQ(layout(true, ReminderListFlight::Measured { 3, 1000 }).size.width(), 280) << "a long title stops at 280";
    cargo.homeFrame = QRectF(0, 0, 200, 40);
    EXPECT_EQ(layout(true, ReminderListFlight::Measured { 3, 1000 }).size.width(), 200) << "never wider than the row";
    cargo.grab = QPointF(2, 5);
    EXPECT_EQ(layout(true, ReminderListFlight::Measured { 3, 100 }).hold.x(), 2);
    cargo.homeFrame = QRectF(0, 0, 0.5, 0);
    EXPECT_EQ(layout(false, std::nullopt).anchor, QPointF(2, 5)) << "a size of 1 or less divides by 1";
}
