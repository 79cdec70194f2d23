/*
 * Drives a table grid by direct calls with row and column numbers and checks what comes out: the
 * tables it emits, its focused and active cells, its fills and edge markers, and its menus. An
 * edit leaves the grid as a whole new table in a signal, which the fixture records in order, while
 * focus and selection are read back from the grid itself. Caret and keyboard requests are
 * delivered later through the event loop, so the tests that count them wait for them. The last
 * test connects the grid to an editor session and follows an edit into the note and back through
 * undo.
 */
#include "FeatureUI/NoteEditor/NoteEditorSession.h"
#include "FeatureUI/NoteEditor/NoteTableGrid.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <limits>

using namespace vantle;

namespace {

using A = NoteTableAction;
using Cell = NoteTableCell;

// The text of a cell names its place: row 1, column 0 holds "b0". A moved or deleted line can
// therefore be recognised by its text, and with fewer than ten columns a caret at the end of an
// original cell is at position 2.
NoteTable tableOf(int rows, int columns)
{
    QList<QStringList> cells;
    for (int r = 0; r < rows; ++r) {
        QStringList row;
        for (int c = 0; c < columns; ++c)
            row.append(QStringLiteral("%1%2").arg(QChar('a' + r)).arg(c));
        cells.append(row);
    }
    // Rows get the identifiers R0, R1 and so on by their starting index, so a test can tell a row
    // that moved from one whose text was rewritten.
    NoteTable::IDList rowIDs;
    for (int r = 0; r < rows; ++r)
        rowIDs.append(QStringLiteral("R%1").arg(r));
    return NoteTable(cells, rowIDs, std::nullopt);
}

// A grid over a table that records every table it hands back.
struct GridFixture {
    // The signal handlers capture this fixture's address, so it has to stay where it was built.
    explicit GridFixture(int rows, int columns, bool editable = true)
    {
        grid.setEditable(editable);
        // The table is set before the signals are connected, so nothing emitted during this setup
        // could count as a write.
        grid.setTable(tableOf(rows, columns));
        QObject::connect(&grid, &NoteTableGrid::tableEdited, [this](const QVariant& value) { writes.append(value.value<NoteTable>()); });
        QObject::connect(&grid, &NoteTableGrid::cellFocus, [this] { ++cellFocusCount; });
    }

    NoteTableGrid grid;
    // The emitted tables, oldest first. They are not fed back into the grid, so a test that needs
    // the host's echo calls setTable itself.
    QList<NoteTable> writes;
    int cellFocusCount = 0;
};

} // namespace

// The expected width is the room left after the reserve, divided by the columns and rounded down,
// with 110 as the floor. Three columns in an editable 600 give (600 - 64) / 3 = 178.67, so 178;
// without editing nothing is reserved and 600 / 3 = 200. Ten columns would get 53.6 and are raised
// to 110, and a width that is not a number ends at the floor too.
TEST(NoteTableGridTest, ColumnWidthSharesTheRoomInWholePointsNeverBelow110)
{
    struct Case {
        bool editable;
        int columns;
        double width;
        double expected;
    };
    // Step 1 = 8 and a row height of 28 reserve 64 points beside an editable grid.
    const Case cases[] = {
        { true, 3, 0, 110 }, // before the first measurement
        { true, 3, 600, 178 },
        { false, 3, 600, 200 },
        { true, 10, 600, 110 },
        { false, 1, 333.7, 333 }, // one column divides by 1
        { true, 2, std::numeric_limits<double>::quiet_NaN(), 110 },
    };
    for (const Case& c : cases) {
        GridFixture fixture(2, c.columns, c.editable);
        fixture.grid.setSpaceOne(8);
        fixture.grid.setThemeRowHeight(28);
        fixture.grid.setAvailableWidth(c.width);
        EXPECT_EQ(fixture.grid.columnWidth(), c.expected) << c.columns << " columns in " << c.width;
    }
}

// A request carries a token, and it is the token that decides whether a request is new. Row and
// column are clamped into the table: with 3 rows the largest int becomes row 2, and -4, -1 becomes
// 0, 0.
TEST(NoteTableGridTest, FocusRequestsWaitClampAndApplyOncePerValue)
{
    GridFixture fixture(3, 2);
    QSignalSpy carets(&fixture.grid, &NoteTableGrid::caretRequested);
    fixture.grid.requestFocus(QStringLiteral("t1"), std::numeric_limits<int>::max(), 0);
    // No event has been processed since the request, so a signal counted here would have been sent
    // from inside the call.
    EXPECT_EQ(carets.count(), 0) << "applied only after its delay";
    QTRY_COMPARE(carets.count(), 1);
    EXPECT_EQ(carets.at(0).at(0).toInt(), 2);
    EXPECT_EQ(carets.at(0).at(1).toInt(), 0);
    EXPECT_EQ(carets.at(0).at(2).toInt(), 2) << "the caret after the cell's text";
    EXPECT_EQ(fixture.grid.focusedCell(), (Cell { 2, 0 }));
    EXPECT_EQ(fixture.grid.activeCell(), (Cell { 2, 0 }));
    EXPECT_EQ(fixture.cellFocusCount, 1);

    // The same value again does nothing; a fresh token for the same cell asks again.
    fixture.grid.requestFocus(QStringLiteral("t1"), std::numeric_limits<int>::max(), 0);
    // Waiting twice the delay gives a wrongly repeated move time to show up; checking at once
    // would pass even if one were pending.
    QTest::qWait(NoteTableGrid::focusDelayMs * 2);
    EXPECT_EQ(carets.count(), 1);
    fixture.grid.requestFocus(QStringLiteral("t2"), -4, -1);
    QTRY_COMPARE(carets.count(), 2);
    EXPECT_EQ(fixture.grid.focusedCell(), (Cell { 0, 0 }));

    // Shown again while it holds a request: the request is applied again.
    fixture.grid.shown();
    QTRY_COMPARE(carets.count(), 3);
}

TEST(NoteTableGridTest, APendingFocusMoveDiesWithTheGrid)
{
    auto grid = std::make_unique<NoteTableGrid>();
    grid->setTable(tableOf(2, 2));
    grid->requestFocus(QStringLiteral("t"), 1, 1);
    // The grid goes while its focus move is still waiting. The wait that follows runs the event
    // loop past the delay, when a callback that outlived the grid would touch freed memory.
    grid.reset();
    QTest::qWait(NoteTableGrid::focusDelayMs * 2); // no crash, nothing to move
}

// Both handlers take the cell the key was pressed in, so the calls need not follow on from the
// focus left by the one before. The result tells whether the key was consumed.
TEST(NoteTableGridTest, TabAndReturnMoveInReadingOrderAndAppendRows)
{
    GridFixture fixture(4, 3);
    NoteTableGrid& grid = fixture.grid;

    // Shift-Tab in the first cell does nothing but is consumed.
    EXPECT_TRUE(grid.handleTab(0, 0, true));
    EXPECT_FALSE(grid.focusedCell());

    // Backwards from the first column wraps to the last column of the row above: 3, 0 goes to 2,
    // 2.
    EXPECT_TRUE(grid.handleTab(3, 0, true));
    EXPECT_EQ(grid.focusedCell(), (Cell { 2, 2 }));
    EXPECT_EQ(grid.caretStart(2, 2), 2);

    EXPECT_TRUE(grid.handleTab(1, 2, false));
    EXPECT_EQ(grid.focusedCell(), (Cell { 2, 0 }));

    // 3, 2 is the last cell of the 4 by 3 table, so Tab adds row 4 and enters its first cell. That
    // cell is empty, which puts its caret at 0 instead of 2.
    EXPECT_TRUE(grid.handleTab(3, 2, false));
    ASSERT_EQ(fixture.writes.size(), 1);
    EXPECT_EQ(fixture.writes.last().rowCount(), 5);
    EXPECT_EQ(fixture.writes.last().cell(4, 0), QString());
    EXPECT_EQ(grid.focusedCell(), (Cell { 4, 0 }));
    EXPECT_EQ(grid.caretStart(4, 0), 0);

    // A modified Return is the editor's; a bare one moves down, appending a row.
    EXPECT_FALSE(grid.handleReturn(4, 1, Qt::ShiftModifier));
    EXPECT_EQ(fixture.writes.size(), 1);
    // Row 4 exists only through the earlier Tab, and the host never sent that table back: the grid
    // keeps working on its own edited copy. Return in this last row appends row 5 and keeps column
    // 1.
    EXPECT_TRUE(grid.handleReturn(4, 1, Qt::NoModifier));
    EXPECT_EQ(fixture.writes.size(), 2);
    EXPECT_EQ(grid.focusedCell(), (Cell { 5, 1 }));
}

TEST(NoteTableGridTest, CellEditsWriteOnlyRealChangesAsWholeTables)
{
    GridFixture fixture(2, 2);
    // Neither call may write: the first sets the text the cell already has, the second names row 7
    // of a two-row table.
    fixture.grid.setCellText(0, 1, QStringLiteral("a1"));
    fixture.grid.setCellText(7, 1, QStringLiteral("outside"));
    EXPECT_TRUE(fixture.writes.isEmpty());
    fixture.grid.setCellText(1, 0, QStringLiteral("new"));
    ASSERT_EQ(fixture.writes.size(), 1);
    EXPECT_EQ(fixture.writes.first().cell(1, 0), QStringLiteral("new"));
    EXPECT_EQ(fixture.writes.first().cell(0, 0), QStringLiteral("a0"));
    // Reading outside the table gives an empty string, not a failure.
    EXPECT_EQ(fixture.grid.cellText(9, 9), QString());
    // The host's value coming back is not another edit.
    fixture.grid.setTable(fixture.writes.first());
    EXPECT_EQ(fixture.writes.size(), 1);
}

TEST(NoteTableGridTest, FillPriorityAndMarkers)
{
    GridFixture fixture(4, 3);
    NoteTableGrid& grid = fixture.grid;
    const auto fill = [&](int r, int c) { return NoteTableGrid::Fill(grid.cellFill(r, c)); };
    const auto edge = [&](int r, int c) { return NoteTableGrid::Edge(grid.markerEdge(r, c)); };
    using F = NoteTableGrid::Fill;
    using E = NoteTableGrid::Edge;

    // Cell 1, 1 becomes the active cell, and the previews below take their row or column from it.
    grid.cellFocused(1, 1);
    EXPECT_EQ(fill(1, 1), F::AccentSoftFill);
    EXPECT_EQ(fill(1, 0), F::NoFill);
    // The delete-row preview outranks focus and tints the whole active row.
    grid.setPreviewAction(int(A::deleteRow));
    EXPECT_EQ(fill(1, 1), F::DangerFill);
    EXPECT_EQ(fill(1, 2), F::DangerFill);
    EXPECT_EQ(fill(2, 1), F::NoFill);
    grid.setPreviewAction(int(A::addColumnAfter));
    // The marker runs along the whole active column, so it is checked in row 0, away from the
    // active cell.
    EXPECT_EQ(edge(0, 1), E::TrailingEdge);
    EXPECT_EQ(edge(0, 0), E::NoEdge);
    grid.setPreviewAction(int(A::addRowAbove));
    EXPECT_EQ(edge(1, 2), E::TopEdge);
    grid.clearPreviewAction(int(A::addRowBelow)); // another action: stays
    EXPECT_EQ(grid.previewAction(), A::addRowAbove);
    grid.clearPreviewAction(int(A::addRowAbove));
    EXPECT_FALSE(grid.previewAction());

    // While the popover has the keyboard the active cell keeps its look.
    grid.cellFocusLost(1, 1);
    EXPECT_EQ(fill(1, 1), F::NoFill);
    grid.setShowActions(true);
    EXPECT_EQ(fill(1, 1), F::AccentSoftFill);
    grid.setShowActions(false);

    // Dragging row 1 to index 3: row 1 tinted, row 3 marked at its bottom.
    grid.dragChanged(true, 1, 2 * 28.0);
    // A drag of 56 points covers two rows of 28, from row 1 to row 3. The drag is tested for
    // presence first because the next line reads through it.
    ASSERT_TRUE(grid.handleDrag());
    EXPECT_EQ(grid.handleDrag()->to, 3);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(fill(1, c), F::AccentSoftFill);
        EXPECT_EQ(edge(3, c), E::BottomEdge);
        EXPECT_EQ(edge(2, c), E::NoEdge);
    }
}

TEST(NoteTableGridTest, OneByOneTableActions)
{
    GridFixture fixture(1, 1);
    NoteTableGrid& grid = fixture.grid;
    for (const A action :
        { A::moveRowUp, A::moveRowDown, A::deleteRow, A::moveColumnLeft, A::moveColumnRight, A::deleteColumn, A::deleteTable }) {
        EXPECT_FALSE(grid.isEnabled(action, { 0, 0 })) << NoteTableActions::title(action).toStdString();
        // Performing a disabled action must be harmless, as the empty list of writes after the
        // loop confirms.
        grid.perform(action, { 0, 0 });
    }
    EXPECT_TRUE(fixture.writes.isEmpty());
    for (const A action : { A::addRowAbove, A::addRowBelow, A::addColumnBefore, A::addColumnAfter })
        EXPECT_TRUE(grid.isEnabled(action, { 0, 0 }));

    // The grip menu offers Delete Table only with a delete callback.
    const auto sections = [&] { return grid.gripMenu({ true, 0 }).size(); };
    EXPECT_EQ(sections(), 3);
    grid.setCanDeleteTable(true);
    EXPECT_EQ(sections(), 4);
    QSignalSpy deletes(&grid, &NoteTableGrid::deleteRequested);
    // Deleting the table is passed on as a signal and not as an emitted table, so the host has to
    // act on it.
    grid.perform(A::deleteTable, { 0, 0 });
    EXPECT_EQ(deletes.count(), 1);
    EXPECT_TRUE(fixture.writes.isEmpty()) << "the table is the host's to remove";
}

// After an action the caret stays with the affected line or is pulled back inside the table.
// Deleting row 2 of 3 leaves rows 0 and 1, so the caret goes to row 1; deleting row 0 keeps index
// 0, where the former row 1 now stands.
TEST(NoteTableGridTest, ActionTargetsAfterEdits)
{
    struct Case {
        const char* name;
        A action;
        Cell at;
        Cell caret;
        int rows, columns;
    };
    const Case cases[] = {
        { "add row below the last", A::addRowBelow, { 2, 1 }, { 3, 1 }, 4, 3 },
        { "add column before the first", A::addColumnBefore, { 2, 0 }, { 2, 0 }, 3, 4 },
        { "delete the last row", A::deleteRow, { 2, 1 }, { 1, 1 }, 2, 3 },
        { "delete row 0", A::deleteRow, { 0, 2 }, { 0, 2 }, 2, 3 },
        { "delete the last column", A::deleteColumn, { 1, 2 }, { 1, 1 }, 3, 2 },
        { "move row down", A::moveRowDown, { 1, 0 }, { 2, 0 }, 3, 3 },
    };
    for (const Case& c : cases) {
        // A new grid for each case, so sizes and write counts start again from 3 by 3 and zero.
        GridFixture fixture(3, 3);
        fixture.grid.perform(c.action, c.at);
        ASSERT_EQ(fixture.writes.size(), 1) << c.name;
        EXPECT_EQ(fixture.writes.first().rowCount(), c.rows) << c.name;
        EXPECT_EQ(fixture.writes.first().columnCount(), c.columns) << c.name;
        EXPECT_EQ(fixture.grid.focusedCell(), c.caret) << c.name;
        EXPECT_EQ(fixture.grid.activeCell(), c.caret) << c.name;
    }

    // A move takes the row identifier along; the caret follows to the end of its text.
    GridFixture moved(4, 2);
    moved.grid.perform(A::moveRowDown, { 1, 1 });
    EXPECT_EQ(moved.writes.first().rowIDs().at(2), QStringLiteral("R1"));
    EXPECT_EQ(moved.writes.first().cell(2, 1), QStringLiteral("b1"));
    EXPECT_EQ(moved.grid.caretStart(2, 1), 2);

    // With the popover open only the active cell moves.
    GridFixture popover(3, 3);
    popover.grid.setShowActions(true);
    popover.grid.perform(A::addRowAbove, { 1, 1 });
    EXPECT_FALSE(popover.grid.focusedCell());
    // The new row takes index 1 itself, so the active cell has the same numbers but lies in the
    // new row.
    EXPECT_EQ(popover.grid.activeCell(), (Cell { 1, 1 }));
}

// A menu may be asked for a row that no longer exists. Row 7 of five is clamped to row 4, and the
// column comes from the active cell, giving 4, 2.
TEST(NoteTableGridTest, GripMenuOfAGoneRowActsOnTheLastRow)
{
    GridFixture fixture(5, 3);
    fixture.grid.cellFocused(0, 2);
    const auto sections = fixture.grid.gripMenu({ true, 7 });
    ASSERT_EQ(sections.size(), 3);
    EXPECT_EQ(sections.at(2).cell, (Cell { 4, 2 }));
    EXPECT_EQ(sections.at(1).actions, (QList<A> { A::moveRowUp, A::moveRowDown }));
    const QVariantList rows = fixture.grid.gripMenuRows(true, 7);
    // The flat list counts separators too: two add actions, a line, move up at 3, move down at 4.
    const QVariantMap down = rows.at(4).toMap();
    EXPECT_EQ(down.value("action").toInt(), int(A::moveRowDown));
    EXPECT_FALSE(down.value("enabled").toBool()) << "row 4 is the last row";
}

TEST(NoteTableGridTest, GripMenuRowsPutALineBetweenSectionsOnly)
{
    // Each row written as its action's number, a line as "|".
    const auto shape = [](const QVariantList& rows) {
        QStringList out;
        for (const QVariant& row : rows) {
            const QVariantMap map = row.toMap();
            out.append(map.value("separator").toBool() ? QStringLiteral("|") : QString::number(map.value("action").toInt()));
        }
        return out.join(' ');
    };
    const auto actions = [](std::initializer_list<A> list) {
        QStringList out;
        for (const A action : list)
            out.append(action == A(-1) ? QStringLiteral("|") : QString::number(int(action)));
        return out.join(' ');
    };
    // Stands for a separator in the expected lists; it is never passed to the grid.
    const A line = A(-1);
    GridFixture fixture(3, 3);
    EXPECT_EQ(shape(fixture.grid.gripMenuRows(true, 1)),
        actions({ A::addRowAbove, A::addRowBelow, line, A::moveRowUp, A::moveRowDown, line, A::deleteRow }));
    fixture.grid.setCanDeleteTable(true);
    EXPECT_EQ(shape(fixture.grid.gripMenuRows(false, 2)),
        actions({ A::addColumnBefore, A::addColumnAfter, line, A::moveColumnLeft, A::moveColumnRight, line, A::deleteColumn, line,
            A::deleteTable }));
}

// The index is row times columns plus column: 1, 2 in three columns gives 1 * 3 + 2 = 5. Without
// the range check 0, 3 would also give 3, the index of cell 1, 0, so outside cells must yield -1.
TEST(NoteTableGridTest, CellIndexCountsRowByRowInsideTheTableOnly)
{
    GridFixture fixture(2, 3);
    const struct {
        int row;
        int column;
        int expected;
    } cases[] = { { 0, 0, 0 }, { 0, 2, 2 }, { 1, 0, 3 }, { 1, 2, 5 }, { 0, 3, -1 }, { 2, 0, -1 }, { -1, 1, -1 }, { 1, -1, -1 } };
    for (const auto& c : cases)
        EXPECT_EQ(fixture.grid.cellIndex(c.row, c.column), c.expected) << c.row << ", " << c.column;
}

TEST(NoteTableGridTest, GripClicksSelectAndDeselect)
{
    GridFixture fixture(3, 3);
    NoteTableGrid& grid = fixture.grid;
    grid.cellFocused(0, 2);
    ASSERT_EQ(fixture.cellFocusCount, 1);
    QSignalSpy keyboard(&grid, &NoteTableGrid::selectionFocusRequested);

    // Selecting row 1 changes the active row and keeps its column, so 0, 2 becomes 1, 2. The caret
    // leaves the cells, and the keyboard request for the selection follows later, hence the wait
    // below.
    grid.toggleLine(true, 1);
    EXPECT_FALSE(grid.focusedCell());
    EXPECT_EQ(grid.activeCell(), (Cell { 1, 2 }));
    EXPECT_TRUE(grid.lineSelected(true, 1));
    EXPECT_EQ(NoteTableGrid::Fill(grid.cellFill(1, 0)), NoteTableGrid::Fill::AccentSoftFill);
    EXPECT_EQ(fixture.cellFocusCount, 2);
    QTRY_COMPARE(keyboard.count(), 1);
    EXPECT_TRUE(grid.isSelectionFocused());

    // The same grip again: deselected, the caret back at the end of the active cell.
    grid.toggleLine(true, 1);
    EXPECT_FALSE(grid.hasSelection());
    EXPECT_EQ(grid.focusedCell(), (Cell { 1, 2 }));
    EXPECT_EQ(grid.caretStart(1, 2), 2);
}

TEST(NoteTableGridTest, SelectionKeys)
{
    // Escape without a selection goes on to the next handler.
    GridFixture one(1, 2);
    EXPECT_FALSE(one.grid.handleSelectionKey(Qt::Key_Escape));
    // Delete on the only row removes nothing but is handled.
    one.grid.toggleLine(true, 0);
    // A preview is set beforehand to show that the key clears it even when no row can be removed.
    one.grid.setPreviewAction(int(A::deleteRow));
    EXPECT_TRUE(one.grid.handleSelectionKey(Qt::Key_Delete));
    EXPECT_TRUE(one.writes.isEmpty());
    EXPECT_FALSE(one.grid.hasSelection());
    EXPECT_FALSE(one.grid.previewAction());

    GridFixture fixture(3, 3);
    fixture.grid.toggleLine(false, 1);
    EXPECT_TRUE(fixture.grid.handleSelectionKey(Qt::Key_Escape));
    EXPECT_FALSE(fixture.grid.hasSelection());
    EXPECT_EQ(fixture.grid.focusedCell(), (Cell { 0, 1 }));
    fixture.grid.toggleLine(false, 1);
    EXPECT_TRUE(fixture.grid.handleSelectionKey(Qt::Key_Backspace));
    ASSERT_EQ(fixture.writes.size(), 1);
    EXPECT_EQ(fixture.writes.first().columnCount(), 2);
    // With column 1 gone, the former column 2 has moved up to index 1.
    EXPECT_EQ(fixture.writes.first().cell(0, 1), QStringLiteral("a2"));

    // Losing the keyboard keeps a selection while the pointer is over the grid.
    fixture.grid.toggleLine(true, 2);
    QTRY_VERIFY(fixture.grid.isSelectionFocused());
    fixture.grid.setHovering(true);
    fixture.grid.setSelectionFocused(false);
    EXPECT_TRUE(fixture.grid.hasSelection());
    // Focus is given back first, so that the next loss is again a change from true to false, this
    // time without the pointer over the grid.
    fixture.grid.setSelectionFocused(true);
    fixture.grid.setHovering(false);
    fixture.grid.setSelectionFocused(false);
    EXPECT_FALSE(fixture.grid.hasSelection());
}

TEST(NoteTableGridTest, DragTargetsAndRelease)
{
    GridFixture rows(4, 2);
    rows.grid.setThemeRowHeight(30);
    // One and a half equal rows down from row 1: its centre passes the bottom of row 2.
    EXPECT_EQ(rows.grid.rowTarget(1, 45), 3);
    EXPECT_EQ(rows.grid.rowTarget(1, 44), 2);
    EXPECT_EQ(rows.grid.rowTarget(1, -500), 0);
    EXPECT_EQ(rows.grid.rowTarget(1, 500), 3);
    // Reported heights place the targets.
    rows.grid.reportRowHeight(0, 100);
    EXPECT_EQ(rows.grid.rowTarget(1, -20), 0);
    EXPECT_EQ(rows.grid.rowHeight(3), 30);

    rows.grid.dragChanged(true, 1, 45);
    rows.grid.endHandleDrag();
    ASSERT_EQ(rows.writes.size(), 1);
    EXPECT_EQ(rows.writes.first().rowIDs().at(3), QStringLiteral("R1"));
    // The selection follows the row to where it landed, not to the index where the drag began.
    EXPECT_TRUE(rows.grid.lineSelected(true, 3));
    EXPECT_FALSE(rows.grid.handleDrag());
    EXPECT_FALSE(rows.grid.focusedCell());

    GridFixture columns(2, 4, false);
    columns.grid.setAvailableWidth(400); // 110 each
    // Half a column, 55 of 110, is enough to step to the neighbour in either direction; 0.49 of
    // one is not. Far drags stop at columns 0 and 3.
    EXPECT_EQ(columns.grid.columnTarget(1, 55), 2);
    EXPECT_EQ(columns.grid.columnTarget(1, 0.49 * 110), 1);
    EXPECT_EQ(columns.grid.columnTarget(1, -55), 0);
    EXPECT_EQ(columns.grid.columnTarget(1, 10'000), 3);
    EXPECT_EQ(columns.grid.columnTarget(1, -10'000), 0);

    // Released where it began: no data change, the line selected.
    GridFixture still(3, 3);
    still.grid.dragChanged(false, 2, 1);
    still.grid.endHandleDrag();
    EXPECT_TRUE(still.writes.isEmpty());
    EXPECT_TRUE(still.grid.lineSelected(false, 2));
    still.grid.endHandleDrag(); // without a drag: nothing
    EXPECT_TRUE(still.grid.lineSelected(false, 2));
}

TEST(NoteTableGridTest, AGridEditIsOneUndoableParagraphChange)
{
    NoteAttachment attachment;
    attachment.kind = NoteAttachment::Kind::table;
    attachment.typeUTI = QStringLiteral("com.apple.notes.table");
    attachment.identifier = QStringLiteral("T");
    attachment.table = tableOf(2, 2);
    NoteRun run;
    run.attachment = attachment;
    NoteEditorSession session;
    session.open(NoteDocument { { NoteParagraph { NoteParagraph::Style::body(), 0, false, { run } } } });
    // The paragraph's id as text without braces is the key for reading, writing and removing its
    // table below.
    const QString id = session.paragraphs().first().id.toString(QUuid::WithoutBraces);

    NoteTableGrid grid;
    grid.setTable(session.table(id).value<NoteTable>());
    // The handler refers to the session and the id, which are declared before the grid and so
    // outlive it.
    QObject::connect(&grid, &NoteTableGrid::tableEdited, [&](const QVariant& value) { session.setTable(id, value); });
    grid.setCellText(1, 1, QStringLiteral("edited"));
    EXPECT_EQ(session.paragraphs().first().table()->cell(1, 1), QStringLiteral("edited"));
    // The edit replaces the table inside the attachment and must leave the attachment's own
    // identifier alone.
    EXPECT_EQ(session.paragraphs().first().runs.first().attachment->identifier, QStringLiteral("T"));
    EXPECT_TRUE(session.history()->canUndo());
    session.history()->undo();
    // One undo is enough to restore the cell. The session is asked here because nothing passes the
    // restored table back to the grid.
    EXPECT_EQ(session.table(id).value<NoteTable>().cell(1, 1), QStringLiteral("b1"));

    // Delete Table removes the paragraph; the note keeps one to type into.
    session.removeParagraph(id);
    ASSERT_EQ(session.paragraphs().size(), 1);
    EXPECT_FALSE(session.paragraphs().first().table());
}
