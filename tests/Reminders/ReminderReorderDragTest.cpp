/*
 * Checks the arithmetic of dragging a reminder row to another place among its siblings, with no
 * items or window involved. begin picks the siblings from the entries and their row frames, and
 * yields nothing when the row cannot be reordered. move then turns a pointer distance into a
 * translation and a target slot, from which the gap and the offsets of the other rows follow.
 * Several tests start from dragB, the middle one of three equal rows.
 */
#include "FeatureUI/Reminders/ReminderReorderDrag.h"

#include <gtest/gtest.h>

using namespace vantle;

namespace {

ReminderID rid(const QString& key)
{
    return ReminderID { key, std::nullopt };
}

ReminderEntry entry(const QString& key, int depth = 0, bool completed = false, const QString& parent = {})
{
    Reminder r;
    r.id = rid(key);
    r.title = key;
    r.isCompleted = completed;
    if (!parent.isEmpty())
        r.parentID = rid(parent);
    return { r, depth };
}

// Rows 30 high with 4 between them, top first, for the listed keys.
QHash<QString, QRectF> stacked(const QStringList& keys, double height = 30, double spacing = 4)
{
    QHash<QString, QRectF> frames;
    double y = 0;
    for (const QString& key : keys) {
        frames.insert(key, QRectF(0, y, 300, height));
        // Each row starts 34 below the one before: 0–30, 34–64, 68–98, 102–132. The midpoints 15,
        // 49, 83 and 117 decide the slots in the tests.
        y += height + spacing;
    }
    return frames;
}

// begin must succeed here, since its optional is dereferenced unchecked. B has a neighbour on both
// sides and 34 of travel each way.
ReminderReorderDrag dragB()
{
    return *ReminderReorderDrag::begin(rid("B"), { entry("A"), entry("B"), entry("C") }, stacked({ "A", "B", "C" }), 4);
}

} // namespace

TEST(ReminderReorderDrag, BeginsAmongThreeSiblings)
{
    const ReminderReorderDrag drag = dragB();
    EXPECT_EQ(drag.siblings, (QList<ReminderID> { rid("A"), rid("B"), rid("C") }));
    EXPECT_EQ(drag.origin, 1);
    EXPECT_EQ(drag.spans, (QList<ReminderReorderDrag::Span> { { 0, 30 }, { 34, 64 }, { 68, 98 } }));
    EXPECT_EQ(drag.owners, (QHash<ReminderID, int> { { rid("A"), 0 }, { rid("B"), 1 }, { rid("C"), 2 } }));
    EXPECT_EQ(drag.translation, 0);
    EXPECT_EQ(drag.pull, 0);
    EXPECT_FALSE(drag.shown);
    // Nothing is shown before the first move, so the target falls back to the origin.
    EXPECT_EQ(drag.targetSlot(), 1);
}

TEST(ReminderReorderDrag, SlotsAreStrictAtTheMidpoints)
{
    const ReminderReorderDrag drag = dragB();
    // Going down, B's bottom edge has to pass C's midpoint: 64 + 19 = 83 only touches it, 64 + 20
    // = 84 is past. Going up, it is the top edge and A's midpoint: 34 - 19 = 15 touches, 34 - 20 =
    // 14 is past.
    const std::vector<std::pair<double, int>> rows { { 19, 1 }, { 20, 2 }, { -19, 1 }, { -20, 0 }, { 0, 1 } };
    for (const auto& [at, slot] : rows)
        EXPECT_EQ(drag.slot(at), slot) << at;
}

TEST(ReminderReorderDrag, MoveClampsAndKeepsItsSlotForSixPoints)
{
    ReminderReorderDrag drag = dragB();
    drag.move(100);
    // 49 takes B's middle from 49 to 98, the end of the last row, and -49 takes it to 0, the start
    // of the first.
    EXPECT_EQ(drag.translation, 49);
    EXPECT_EQ(drag.shown, 2);
    drag.move(15); // 64 + 15 + 6 still passes 83
    EXPECT_EQ(drag.shown, 2);
    EXPECT_EQ(drag.targetSlot(), 2);
    // 64 + 13 + 6 = 83 is no longer past the midpoint, so the slot is given up. Without the margin
    // of 6, a pointer wavering around a midpoint would make the rows jump to and fro.
    drag.move(13);
    EXPECT_EQ(drag.shown, 1);

    drag.move(-100);
    EXPECT_EQ(drag.translation, -49);
    EXPECT_EQ(drag.shown, 0);
    drag.move(-15); // 34 - 15 - 6 still passes 15
    EXPECT_EQ(drag.shown, 0);
    drag.move(-13);
    EXPECT_EQ(drag.shown, 1);
}

TEST(ReminderReorderDrag, GapAndOffsetsFollowTheTarget)
{
    ReminderReorderDrag down = dragB();
    down.move(30);
    ASSERT_EQ(down.targetSlot(), 2);
    EXPECT_EQ(down.gapOffset(), 34);
    // C gives way by B's height plus the spacing, 30 + 4, and so moves up into the place B left.
    EXPECT_EQ(down.offset(rid("C")), -34);
    EXPECT_EQ(down.offset(rid("A")), 0);
    EXPECT_EQ(down.offset(rid("elsewhere")), 0);

    ReminderReorderDrag up = dragB();
    up.move(-30);
    ASSERT_EQ(up.targetSlot(), 0);
    EXPECT_EQ(up.gapOffset(), -34);
    EXPECT_EQ(up.offset(rid("A")), 34);
    EXPECT_EQ(up.offset(rid("C")), 0);
}

TEST(ReminderReorderDrag, DrawnTranslationRubberBandsPastTheEnds)
{
    ReminderReorderDrag drag = dragB();
    // Inside the free travel of 34 the row follows the pull exactly. Past it only the excess is
    // damped: -50 is 16 too far, which draws as 4, so the result is -34 - 4 = -38.
    const std::vector<std::pair<double, double>> rows { { 60, 34 + ReminderReorderDrag::rubberBand(26) }, { -50, -38 }, { 20, 20 } };
    for (const auto& [pull, drawn] : rows) {
        drag.pull = pull;
        EXPECT_NEAR(drag.drawnTranslation(), drawn, 1e-9) << pull;
        EXPECT_NEAR(drag.offset(rid("B")), drawn, 1e-9) << pull;
    }
    // These values fit 8x / (x + 16), which nears 8 but never reaches it.
    EXPECT_NEAR(ReminderReorderDrag::rubberBand(26), 4.95, 0.01);
    EXPECT_NEAR(ReminderReorderDrag::rubberBand(16), 4, 1e-9);
    EXPECT_NEAR(ReminderReorderDrag::rubberBand(1000), 7.874, 0.001);
    EXPECT_EQ(ReminderReorderDrag::rubberBand(-3), 0);
}

TEST(ReminderReorderDrag, AParentCarriesItsShownSubtasks)
{
    const QList<ReminderEntry> entries { entry("P"), entry("s1", 1, false, "P"), entry("s2", 1, false, "P"), entry("Q") };
    const auto frames = stacked({ "P", "s1", "s2", "Q" });
    const auto parent = ReminderReorderDrag::begin(rid("P"), entries, frames, 4);
    ASSERT_TRUE(parent);
    EXPECT_EQ(parent->spans, (QList<ReminderReorderDrag::Span> { { 0, 98 }, { 102, 132 } }));
    EXPECT_EQ(parent->owners.value(rid("s2")), 0);
    EXPECT_TRUE(parent->isInDraggedGroup(rid("s1")));
    ReminderReorderDrag moved = *parent;
    moved.pull = 10;
    moved.move(10);
    EXPECT_EQ(moved.offset(rid("s1")), 10);

    // Dragging Q past the parent shifts the subtasks with it.
    ReminderReorderDrag q = *ReminderReorderDrag::begin(rid("Q"), entries, frames, 4);
    // Q's top edge comes to 102 - 80 = 22. That is past 49, the midpoint of the whole block 0–98,
    // though not past 15, the midpoint of P's own row.
    q.move(-80);
    ASSERT_EQ(q.targetSlot(), 0);
    EXPECT_EQ(q.offset(rid("s2")), 34);

    // A subtask trades places only with the subtasks of its parent.
    const QList<ReminderEntry> two { entry("P"), entry("s1", 1, false, "P"), entry("s2", 1, false, "P"), entry("R"),
        entry("r1", 1, false, "R") };
    const auto sub = ReminderReorderDrag::begin(rid("s2"), two, stacked({ "P", "s1", "s2", "R", "r1" }), 4);
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->siblings, (QList<ReminderID> { rid("s1"), rid("s2") }));
    EXPECT_EQ(sub->spans.last(), (ReminderReorderDrag::Span { 68, 98 }));
    EXPECT_FALSE(ReminderReorderDrag::begin(rid("r1"), two, stacked({ "P", "s1", "s2", "R", "r1" }), 4));

    // At depth 0 the parent is not compared.
    const auto orphan = ReminderReorderDrag::begin(rid("o"), { entry("A"), entry("o", 0, false, "gone") }, stacked({ "A", "o" }), 4);
    ASSERT_TRUE(orphan);
    EXPECT_EQ(orphan->origin, 1);
}

TEST(ReminderReorderDrag, OpenAndCompletedAreNeverSiblings)
{
    // done lies between A and B, yet it is passed over instead of ending the run, and it stays at
    // rest during the drag.
    const QList<ReminderEntry> entries { entry("A"), entry("done", 0, true), entry("B"), entry("C", 0, true) };
    const auto drag = ReminderReorderDrag::begin(rid("B"), entries, stacked({ "A", "done", "B", "C" }), 4);
    ASSERT_TRUE(drag);
    EXPECT_EQ(drag->siblings, (QList<ReminderID> { rid("A"), rid("B") }));
    EXPECT_EQ(drag->offset(rid("done")), 0);
    const auto completed = ReminderReorderDrag::begin(rid("C"), entries, stacked({ "A", "done", "B", "C" }), 4);
    ASSERT_TRUE(completed);
    EXPECT_EQ(completed->siblings, (QList<ReminderID> { rid("done"), rid("C") }));
}

TEST(ReminderReorderDrag, BeginRefuses)
{
    const QList<ReminderEntry> abc { entry("A"), entry("B"), entry("C") };
    const auto all = stacked({ "A", "B", "C" });
    EXPECT_FALSE(ReminderReorderDrag::begin(rid("X"), abc, all, 4)) << "not listed";
    EXPECT_FALSE(ReminderReorderDrag::begin(rid("A"), {}, all, 4)) << "no entries";
    auto noOwn = all;
    noOwn.remove("B");
    EXPECT_FALSE(ReminderReorderDrag::begin(rid("B"), abc, noOwn, 4)) << "dragged row without a frame";
    EXPECT_FALSE(ReminderReorderDrag::begin(rid("A"), { entry("A"), entry("B", 0, true) }, stacked({ "A", "B" }), 4))
        << "the only open reminder";
    EXPECT_FALSE(ReminderReorderDrag::begin(rid("B"), abc, stacked({ "B" }), 4)) << "neighbours not laid out";
    const QList<ReminderEntry> parent { entry("A"), entry("a1", 1, false, "A"), entry("B") };
    EXPECT_FALSE(ReminderReorderDrag::begin(rid("A"), parent, stacked({ "A", "B" }), 4)) << "carried subtask without a frame";

    // A neighbour without a frame ends the run on its side only.
    const QList<ReminderEntry> four { entry("A"), entry("B"), entry("C"), entry("D") };
    auto gap = stacked({ "A", "B", "C", "D" });
    gap.remove("A");
    const auto run = ReminderReorderDrag::begin(rid("C"), four, gap, 4);
    ASSERT_TRUE(run);
    EXPECT_EQ(run->siblings, (QList<ReminderID> { rid("B"), rid("C"), rid("D") }));
    // origin counts within the run, so C is 1 here although it is at index 2 among the four
    // entries.
    EXPECT_EQ(run->origin, 1);
}
