/*
 * Checks plain value logic of the main window without any window or QML: the texts of an undo
 * conflict and the arithmetic of dragging a sidebar row. SidebarReorderDrag computes where a row
 * would land and how far the others move aside. SidebarReorderModel keeps one such drag through
 * begin, move and finish. Most distances are based on a row pitch of 30.
 */
#include "FeatureUI/MainWindow/SidebarReorder.h"
#include "FeatureUI/MainWindow/SidebarReorderModel.h"
#include "FeatureUI/MainWindow/UndoConflictText.h"

#include <gtest/gtest.h>

using namespace vantle;

TEST(UndoConflictTextTest, TitlesValuesAndExplanation)
{
    // Each word gets a capital and the rest is lowered, so "START" and "start" give the same
    // title. An empty field stays empty.
    const std::pair<const char*, const char*> titles[] = { { "title", "Title" }, { "start", "Start" }, { "completed", "Completed" },
        { "START", "Start" }, { "due date", "Due Date" }, { "", "" } };
    for (const auto& [field, title] : titles)
        EXPECT_EQ(UndoConflictText::fieldTitle(QString::fromUtf8(field)), QString::fromUtf8(title)) << field;

    // An empty value shows as a dash, but a single space counts as a value and is kept.
    EXPECT_EQ(UndoConflictText::fieldValue(QString()), QStringLiteral("\u2014"));
    EXPECT_EQ(UndoConflictText::fieldValue(QStringLiteral(" ")), QStringLiteral(" "));
    EXPECT_EQ(UndoConflictText::fieldValue(QStringLiteral("Dec 16, 2026 at 10:00 AM")), QStringLiteral("Dec 16, 2026 at 10:00 AM"));
    EXPECT_EQ(UndoConflictText::explanation(QStringLiteral("Renamed \u201cBuy milk\u201d")),
        QStringLiteral("Renamed \u201cBuy milk\u201d \u2014 the item was edited since then. Undoing now will overwrite that edit."));
}

namespace {

// Names its row the same way as rowAt(), so rowAt(1) is the very row that dragOf(1, ...) drags.
SidebarReorderDrag dragOf(int index, int count, double translation, double pitch = 30)
{
    return SidebarReorderDrag { SidebarReorderSlot { QStringLiteral("lists"), QStringLiteral("row-%1").arg(index), index, count },
        translation, pitch };
}

SidebarReorderSlot rowAt(int index, int count = 5, const char* section = "lists")
{
    return SidebarReorderSlot { QString::fromUtf8(section), QStringLiteral("row-%1").arg(index), index, count };
}

} // namespace

TEST(SidebarReorderTest, TargetRoundsHalvesAwayFromZeroAndClamps)
{
    struct Case {
        int index;
        double translation;
        double pitch;
        int target;
    };
    const Case cases[] = {
        { 2, 15, 30, 3 }, // 0.5 pitch moves down by one
        { 2, 14.7, 30, 2 }, // 0.49 pitch does not
        { 2, -15, 30, 1 }, // -0.5 pitch moves up by one
        { 2, -14.7, 30, 2 },
        { 0, -200, 30, 0 }, // first row stays first
        { 4, 200, 30, 4 }, // last row stays last
        { 1, 60, 30, 3 },
        { 2, 45, 0, 2 }, // before layout: no pitch, no move
        { 2, 45, -30, 2 },
    };
    // The target is the index plus the rounded number of pitches, held within the section. From
    // row 1, 60 / 30 = 2 gives 3. From row 0, -200 / 30 rounds to -7 and is clamped to 0.
    for (const Case& c : cases)
        EXPECT_EQ(dragOf(c.index, 5, c.translation, c.pitch).target(), c.target) << c.index << " " << c.translation << " " << c.pitch;
}

TEST(SidebarReorderTest, ShiftMovesOnlyThePassedRowsOfTheSameSection)
{
    const SidebarReorderDrag down = dragOf(1, 5, 60); // 1 → 3
    EXPECT_EQ(down.shift(rowAt(0)), 0);
    EXPECT_EQ(down.shift(rowAt(1)), 0); // the dragged row itself
    // Rows 2 and 3 lie between start and target, so each moves up one pitch to close the gap the
    // dragged row leaves.
    EXPECT_EQ(down.shift(rowAt(2)), -30);
    EXPECT_EQ(down.shift(rowAt(3)), -30);
    EXPECT_EQ(down.shift(rowAt(4)), 0);
    // Index 2 would be in the passed range, but the row belongs to another section.
    EXPECT_EQ(down.shift(rowAt(2, 5, "tags")), 0);

    const SidebarReorderDrag up = dragOf(3, 5, -45); // 3 → 1 (−1.5 rounds to −2)
    EXPECT_EQ(up.target(), 1);
    EXPECT_EQ(up.shift(rowAt(0)), 0);
    EXPECT_EQ(up.shift(rowAt(1)), 30);
    EXPECT_EQ(up.shift(rowAt(2)), 30);
    EXPECT_EQ(up.shift(rowAt(4)), 0);

    const SidebarReorderDrag unlaid = dragOf(1, 5, 60, 0);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(unlaid.shift(rowAt(i)), 0) << i;
}

TEST(SidebarReorderTest, TranslationStopsHalfARowBeyondTheEnds)
{
    EXPECT_EQ(SidebarReorderDrag::clampedTranslation(-100, rowAt(0), 30), -15);
    EXPECT_EQ(SidebarReorderDrag::clampedTranslation(500, rowAt(4), 30), 15);
    // Row 1 of 5 has three rows below it, so it may go 3.5 pitches down, 3.5 * 30 = 105, and 1.5
    // pitches up, -45.
    EXPECT_EQ(SidebarReorderDrag::clampedTranslation(500, rowAt(1), 30), 105);
    EXPECT_EQ(SidebarReorderDrag::clampedTranslation(-500, rowAt(1), 30), -45);
    // Without a usable pitch or with a translation that is not a number, the row stays where it
    // is.
    EXPECT_EQ(SidebarReorderDrag::clampedTranslation(20, rowAt(1), 0), 0);
    EXPECT_EQ(SidebarReorderDrag::clampedTranslation(std::nan(""), rowAt(1), 30), 0);
}

TEST(SidebarReorderTest, ModelKeepsOneDragAndCommitsOnlyAMove)
{
    SidebarReorderModel model;
    const QString lists = QStringLiteral("lists");
    ASSERT_TRUE(model.begin(lists, QStringLiteral("a"), 0, 3, 30));
    // A second row cannot start or move a drag while one is in progress.
    EXPECT_FALSE(model.begin(lists, QStringLiteral("b"), 1, 3, 30));
    EXPECT_FALSE(model.move(lists, QStringLiteral("b"), 60));
    EXPECT_EQ(model.translation(), 0);
    // A row that is not being dragged gets -1 and leaves the drag running.
    EXPECT_EQ(model.finish(lists, QStringLiteral("b")), -1);
    EXPECT_TRUE(model.active());

    // move() returns true when the landing place changes: 31 / 30 rounds to 1, a new target, while
    // 35 / 30 still rounds to 1.
    EXPECT_TRUE(model.move(lists, QStringLiteral("a"), 31));
    EXPECT_EQ(model.target(), 1);
    EXPECT_EQ(model.shift(lists, QStringLiteral("b"), 1, 3), -30);
    EXPECT_FALSE(model.move(lists, QStringLiteral("a"), 35)); // same landing place
    EXPECT_TRUE(model.move(lists, QStringLiteral("a"), 500)); // clamped at 2.5 rows
    EXPECT_EQ(model.translation(), 75);
    // 75 / 30 = 2.5 rounds to 3, which is clamped to 2, the last index of three rows.
    EXPECT_EQ(model.finish(lists, QStringLiteral("a")), 2);
    EXPECT_FALSE(model.active());

    // Released where it started: no new index.
    ASSERT_TRUE(model.begin(lists, QStringLiteral("b"), 1, 3, 30));
    model.move(lists, QStringLiteral("b"), 10);
    // 10 / 30 rounds to 0, so nothing moves. Here -1 comes with the drag ended, unlike the -1 for
    // a foreign row, and active() tells the two apart.
    EXPECT_EQ(model.finish(lists, QStringLiteral("b")), -1);
    EXPECT_FALSE(model.active());
}
