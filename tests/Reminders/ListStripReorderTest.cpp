/*
 * Tests dragging chips to a new place in a horizontal strip, first as pure geometry and then as a
 * gesture with state. The drag value computes from widths, spacing and translation how far a chip
 * may travel, which index it would take and how far the others step aside. The reorder object
 * measures real items, feeds such a drag through change() and finishes it with end() or cancel().
 * A short last test covers the text form of the lists layout.
 */
#include "FeatureUI/Reminders/ListStripReorder.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// Chips A 40, B 60, C 50 wide, 8 apart: A 0–40, B 48–108, C 116–166;
// centres 20, 78, 141.
ListStripReorderDrag stripDrag(const QString& id, double translation = 0)
{
    return { "lists", id, { "A", "B", "C" }, { { "A", 40 }, { "B", 60 }, { "C", 50 } }, 8, translation };
}

} // namespace

TEST(ListStripReorderDrag, RestingGeometryAndBounds)
{
    const ListStripReorderDrag drag = stripDrag("A");
    EXPECT_EQ(drag.leadingEdge(0), 0);
    EXPECT_EQ(drag.leadingEdge(2), 116);
    // 40 + 60 + 50 plus three spacings of 8 is 174.
    EXPECT_EQ(drag.leadingEdge(3), 174) << "the full width plus one trailing spacing";
    EXPECT_EQ(drag.center(1), 78);
    // The limits let the chip's centre reach either end of the strip: A's centre is at 20 and the
    // strip is 166 wide, so it may move by -20 to 146.
    EXPECT_EQ(drag.bounds(), std::make_pair(-20.0, 146.0));
    EXPECT_EQ(stripDrag("C").bounds(), std::make_pair(-141.0, 25.0));
    EXPECT_EQ(drag.target(), 0);

    const ListStripReorderDrag alone { "lists", "A", { "A" }, { { "A", 40 } }, 8, 0 };
    EXPECT_EQ(alone.bounds(), std::make_pair(-20.0, 20.0)) << "half its width either way";
    const ListStripReorderDrag unmeasured { "lists", "A", { "A" }, {}, 8, 0 };
    EXPECT_EQ(unmeasured.bounds(), std::make_pair(0.0, 0.0)) << "unmeasured: 0 wide";
}

TEST(ListStripReorderDrag, TargetsAndShiftsBothWays)
{
    struct Row {
        QString id;
        double translation;
        int target;
        double shiftA, shiftB, shiftC;
    };
    // A neighbour steps aside by the dragged chip's width plus the spacing: 40 + 8 = 48 to the
    // left for A, 50 + 8 = 58 to the right for C. At -64 C's centre is 141 - 64 = 77, just past
    // B's 78.
    const std::vector<Row> rows {
        { "A", 57, 0, 0, 0, 0 }, // A's centre 77 has not passed B's 78
        { "A", 58, 0, 0, 0, 0 }, // the tie: exactly on B's centre is not passed
        { "A", 59, 1, 0, -48, 0 },
        { "A", 146, 2, 0, -48, -48 }, // past B and C: B, C, A
        { "C", -64, 1, 0, 58, 0 }, // C past B: A, C, B
        { "C", -141, 0, 58, 58, 0 },
    };
    for (const Row& row : rows) {
        const ListStripReorderDrag drag = stripDrag(row.id, row.translation);
        EXPECT_EQ(drag.target(), row.target) << row.id.toStdString() << " " << row.translation;
        EXPECT_EQ(drag.shift("A"), row.shiftA) << row.id.toStdString() << " " << row.translation;
        EXPECT_EQ(drag.shift("B"), row.shiftB) << row.id.toStdString() << " " << row.translation;
        EXPECT_EQ(drag.shift("C"), row.shiftC) << row.id.toStdString() << " " << row.translation;
    }
    EXPECT_EQ(stripDrag("A", 100).shift("elsewhere"), 0);
}

TEST(ListStripReorder, OneDragPerBarCommitsItsIndexOnce)
{
    QQuickItem strip;
    ListStripChipWidths widths;
    widths.setRoot(&strip);
    const QList<std::pair<QString, QRectF>> chips { { "A", { 0, 0, 40, 24 } }, { "B", { 48, 0, 60, 24 } }, { "C", { 116, 0, 50, 24 } } };
    for (const auto& [id, frame] : chips) {
        // The strip is the parent and deletes its chips, so they need no cleanup here.
        auto* chip = new QQuickItem(&strip);
        chip->setPosition(frame.topLeft());
        chip->setSize(frame.size());
        widths.setItem(id, chip);
    }
    ListStripReorder reorder;
    reorder.setWidths(&widths);
    reorder.setSpacing(8);
    QSignalSpy committed(&reorder, &ListStripReorder::committed);

    reorder.change("lists", "A", { "A", "B", "C" }, 500);
    EXPECT_EQ(reorder.offsetFor("lists", "A"), 146) << "clamped at the last chip's trailing edge";
    EXPECT_EQ(reorder.offsetFor("lists", "B"), -48);
    EXPECT_EQ(reorder.offsetFor("tags", "B"), 0) << "other sections never move";
    reorder.change("lists", "B", { "A", "B", "C" }, -100); // another chip's gesture does nothing
    reorder.change("tags", "x", { "x" }, 10);
    EXPECT_EQ(reorder.dragId(), "A");
    // Ending with an ID other than the dragged one leaves the drag running.
    reorder.end("lists", "B");
    EXPECT_TRUE(reorder.dragging());
    reorder.end("lists", "A");
    ASSERT_EQ(committed.count(), 1);
    // The third signal argument is the target index, here the last of three.
    EXPECT_EQ(committed.at(0).at(2).toInt(), 2);
    EXPECT_FALSE(reorder.dragging());
    // The released chip remembers its clamped offset, 146 and not the 500 asked for, as the start
    // of its settling.
    EXPECT_EQ(reorder.settleFrom("A"), 146);
    EXPECT_EQ(reorder.settleFrom("B"), 0);

    // Released before passing a centre: no commit. Cancelled: no commit, and the bar takes the next drag.
    reorder.change("lists", "C", { "A", "B", "C" }, -10);
    // C's centre is now at 131, well short of B's 78, so its index is unchanged.
    reorder.end("lists", "C");
    // This translation would pass B's centre and commit index 1 if it were ended, so the unchanged
    // count proves that cancel() drops it.
    reorder.change("lists", "C", { "A", "B", "C" }, -100);
    reorder.cancel("lists", "C");
    EXPECT_EQ(committed.count(), 1);
    reorder.change("lists", "B", { "A", "B", "C" }, 40);
    EXPECT_EQ(reorder.dragId(), "B");
}

TEST(RemindersListsLayout, RawValues)
{
    EXPECT_EQ(rawValue(RemindersListsLayout::sidebar), "sidebar");
    EXPECT_EQ(rawValue(RemindersListsLayout::row), "row");
    // Unknown text falls back to sidebar, and matching is case-sensitive: "Row" is not row.
    for (const char* raw : { "", "Row", "column", "sidebar" })
        EXPECT_EQ(listsLayoutFromRawValue(QString::fromLatin1(raw)), RemindersListsLayout::sidebar) << raw;
    EXPECT_EQ(listsLayoutFromRawValue("row"), RemindersListsLayout::row);
}
