/*
 * Holds the interaction state of one table and turns keys, focus, hover, drags and menu choices
 * into table edits. An edit copies m_table, changes the copy and hands it to write(), which stores
 * it and emits tableEdited; values arriving through setTable() skip that signal. State the view
 * draws is announced through touch(), whose new revision makes bindings ask again. m_activeCell is
 * the target of toolbar and popover actions and outlives focus, while a focused cell and a
 * selected line replace each other. Edits are written before the active cell and caret are placed,
 * because both depend on the new table's size.
 */
#include "FeatureUI/NoteEditor/NoteTableGrid.h"

#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vantle {

namespace {

using A = NoteTableAction;

// Turns the plain int that QML passes into an action, or nothing when it is out of range, such as
// the -1 that means no preview. The check needs addRowAbove to stay the first enumerator,
// deleteTable the last, and the values between them to have no gaps.
std::optional<A> actionFrom(int value)
{
    if (value < int(A::addRowAbove) || value > int(A::deleteTable))
        return std::nullopt;
    return A(value);
}

} // namespace

QString NoteTableActions::title(Action action)
{
    switch (action) {
    case A::addRowAbove:
        return QStringLiteral("Add Row Above");
    case A::addRowBelow:
        return QStringLiteral("Add Row Below");
    case A::moveRowUp:
        return QStringLiteral("Move Row Up");
    case A::moveRowDown:
        return QStringLiteral("Move Row Down");
    case A::deleteRow:
        return QStringLiteral("Delete Row");
    case A::addColumnBefore:
        return QStringLiteral("Add Column Before");
    case A::addColumnAfter:
        return QStringLiteral("Add Column After");
    case A::moveColumnLeft:
        return QStringLiteral("Move Column Left");
    case A::moveColumnRight:
        return QStringLiteral("Move Column Right");
    case A::deleteColumn:
        return QStringLiteral("Delete Column");
    case A::deleteTable:
        return QStringLiteral("Delete Table");
    }
    // Reached only for a value that is not an enumerator. With no default label in the switch, a
    // compiler can warn when a new action has no case.
    return {};
}

QString NoteTableActions::symbol(Action action)
{
    switch (action) {
    case A::addRowAbove:
        return QStringLiteral("inset.filled.topthird.rectangle");
    case A::addRowBelow:
        return QStringLiteral("inset.filled.bottomthird.rectangle");
    case A::moveRowUp:
        return QStringLiteral("arrow.up");
    case A::moveRowDown:
        return QStringLiteral("arrow.down");
    case A::addColumnBefore:
        return QStringLiteral("inset.filled.leadingthird.rectangle");
    case A::addColumnAfter:
        return QStringLiteral("inset.filled.trailingthird.rectangle");
    case A::moveColumnLeft:
        return QStringLiteral("arrow.left");
    case A::moveColumnRight:
        return QStringLiteral("arrow.right");
    case A::deleteRow:
    case A::deleteColumn:
    case A::deleteTable:
        return QStringLiteral("trash");
    }
    return {};
}

bool NoteTableActions::isDestructive(Action action)
{
    return action == A::deleteRow || action == A::deleteColumn || action == A::deleteTable;
}

NoteTableGrid::NoteTableGrid(QObject* parent)
    : QObject(parent)
{ }

void NoteTableGrid::setTable(const NoteTable& table)
{
    // Ends the round trip of an edit: when the host hands back the value it got from tableEdited,
    // it equals m_table and no signal follows.
    if (table == m_table)
        return;
    m_table = table;
    emit tableChanged();
    touch();
}

void NoteTableGrid::setTableValue(const QVariant& value)
{
    // A value that cannot become a table, such as undefined from a binding that is not ready,
    // leaves the current table in place.
    if (value.canConvert<NoteTable>())
        setTable(value.value<NoteTable>());
}

QVariant NoteTableGrid::makeTable(const QVariantList& rows) const
{
    QList<QStringList> cells;
    for (const QVariant& row : rows)
        cells.append(row.toStringList());
    return QVariant::fromValue(NoteTable(cells, std::nullopt, std::nullopt));
}

QVariantList NoteTableGrid::tableRows(const QVariant& table) const
{
    QVariantList rows;
    if (!table.canConvert<NoteTable>())
        return rows;
    // Held here: rows() refers into the table, which a loop over a temporary
    // would destroy before the first row is read.
    const NoteTable held = table.value<NoteTable>();
    for (const QStringList& row : held.rows())
        rows.append(row);
    return rows;
}

void NoteTableGrid::setEditable(bool editable)
{
    if (editable == m_editable)
        return;
    m_editable = editable;
    emit editableChanged();
    // The column width reserves room for the controls only while the grid is editable, so the
    // geometry changes along with this flag.
    emit geometryChanged();
}

void NoteTableGrid::setCanDeleteTable(bool can)
{
    if (can == m_canDelete)
        return;
    m_canDelete = can;
    touch();
}

void NoteTableGrid::setSpaceOne(double value)
{
    if (value == m_spaceOne)
        return;
    m_spaceOne = value;
    emit geometryChanged();
}

void NoteTableGrid::setThemeRowHeight(double value)
{
    if (value == m_themeRowHeight)
        return;
    m_themeRowHeight = value;
    emit geometryChanged();
    // Rows that have not reported a height use the theme height, so their heights and the tops of
    // the rows below them move too.
    emit rowHeightsChanged();
}

void NoteTableGrid::setAvailableWidth(double width)
{
    if (width == m_availableWidth)
        return;
    m_availableWidth = width;
    emit geometryChanged();
}

// Splits the width left after the controls evenly and rounds down. With 600 available, the default
// lengths and three columns, an editable grid reserves 8 + 28 + 28 = 64, and 536 / 3 gives 178; a
// read-only grid gives 200.
double NoteTableGrid::columnWidth() const
{
    // The controls beside an editable grid: the gap to the control column,
    // the column itself (one row height wide) and the row gutter.
    const double reserve = m_editable ? m_spaceOne + m_themeRowHeight + gutterWidth : 0;
    const double width = m_availableWidth - reserve;
    // A table without columns divides by 1 instead of 0.
    const double divisor = m_table.columnCount() >= 2 ? double(m_table.columnCount()) : 1;
    const double share = std::floor(width / divisor);
    // An infinite or NaN width would otherwise spread into the layout and the drag arithmetic,
    // which divides by this result.
    if (!std::isfinite(share))
        return minimumColumnWidth;
    return std::max(minimumColumnWidth, share);
}

void NoteTableGrid::touch()
{
    ++m_revision;
    emit stateChanged();
}

// The single place where an edit becomes the current table. A copy that ended up equal to m_table
// is dropped without signals, and m_table is replaced before the first signal so that handlers
// read the new value.
void NoteTableGrid::write(const NoteTable& table)
{
    if (table == m_table)
        return;
    m_table = table;
    emit tableChanged();
    emit tableEdited(QVariant::fromValue(m_table));
    touch();
}

bool NoteTableGrid::contains(Cell cell) const
{
    return cell.row >= 0 && cell.row < m_table.rowCount() && cell.column >= 0 && cell.column < m_table.columnCount();
}

// The upper bound is applied last, so an empty table yields -1, which contains() rejects.
// std::clamp would not do here, as its behaviour is undefined when the upper bound is below the
// lower one.
NoteTableGrid::Cell NoteTableGrid::clamped(Cell cell) const
{
    return { std::min(m_table.rowCount() - 1, std::max<qsizetype>(0, cell.row)),
        std::min(m_table.columnCount() - 1, std::max<qsizetype>(0, cell.column)) };
}

bool NoteTableGrid::showsControls() const
{
    return m_hovering || m_focusedCell || m_showActions || m_selection;
}

void NoteTableGrid::setShowActions(bool show)
{
    if (show == m_showActions)
        return;
    m_showActions = show;
    // Announced before the caret moves, with m_showActions already false. The active cell is
    // checked again because the table may have shrunk while the popover was open.
    touch();
    // The popover closed: the caret goes back where the actions applied.
    if (!show && m_editable && contains(m_activeCell))
        moveCaret(m_activeCell);
}

void NoteTableGrid::setHovering(bool hovering)
{
    if (hovering == m_hovering)
        return;
    m_hovering = hovering;
    touch();
}

// Cells

QString NoteTableGrid::cellText(int row, int column) const
{
    return m_table.cell(row, column);
}

void NoteTableGrid::setCellText(int row, int column, const QString& text)
{
    // Positions outside the table are ignored, as is text equal to the stored text, so an editor
    // that reports its unchanged content causes no edit.
    if (!contains({ row, column }) || m_table.cell(row, column) == text)
        return;
    NoteTable copy = m_table;
    copy.setCell(row, column, text);
    write(copy);
}

double NoteTableGrid::rowHeight(int row) const
{
    return m_rowHeights.value(row, m_themeRowHeight);
}

void NoteTableGrid::reportRowHeight(int row, double height)
{
    // The contains() test matters for a first report of 0: value() also returns 0 for a missing
    // row, so comparing values alone would drop the report and keep the theme height. Repeated
    // equal reports stop here, which keeps layout and signals from chasing each other.
    if (m_rowHeights.contains(row) && m_rowHeights.value(row) == height)
        return;
    m_rowHeights.insert(row, height);
    emit rowHeightsChanged();
    touch();
}

double NoteTableGrid::rowTop(int row) const
{
    double top = 0;
    for (int k = 0; k < row; ++k)
        top += rowHeight(k);
    return top;
}

// The first match wins: a previewed deletion, then the dragged line, then the selected line, then
// the focused cell. A preview that deletes nothing falls through to the later checks. While the
// popover is open, the active cell stays tinted even though it has lost the focus.
int NoteTableGrid::cellFill(int row, int column) const
{
    if (m_preview) {
        const bool going = (*m_preview == A::deleteRow && row == m_activeCell.row)
            || (*m_preview == A::deleteColumn && column == m_activeCell.column) || *m_preview == A::deleteTable;
        if (going)
            return int(Fill::DangerFill);
    }
    if (m_drag && m_drag->from == (m_drag->isRow ? row : column))
        return int(Fill::AccentSoftFill);
    if (m_selection && m_selection->index == (m_selection->isRow ? row : column))
        return int(Fill::AccentSoftFill);
    const Cell cell { row, column };
    const bool focused = m_focusedCell == cell || (m_showActions && m_activeCell == cell);
    return int(focused ? Fill::AccentSoftFill : Fill::NoFill);
}

int NoteTableGrid::markerEdge(int row, int column) const
{
    // A drag that left its own line hides any preview marker. The dragged line ends up at index
    // `to`, so the marker sits on the far side of the target: dragging row 1 to 3 marks the bottom
    // of row 3, and dragging 3 to 1 marks the top of row 1.
    if (m_drag && m_drag->from != m_drag->to) {
        if (m_drag->isRow)
            return int(row != m_drag->to ? Edge::NoEdge : (m_drag->from < m_drag->to ? Edge::BottomEdge : Edge::TopEdge));
        return int(column != m_drag->to ? Edge::NoEdge : (m_drag->from < m_drag->to ? Edge::TrailingEdge : Edge::LeadingEdge));
    }
    if (!m_preview)
        return int(Edge::NoEdge);
    const bool inRow = row == m_activeCell.row;
    const bool inColumn = column == m_activeCell.column;
    switch (*m_preview) {
    case A::addRowAbove:
        return int(inRow ? Edge::TopEdge : Edge::NoEdge);
    case A::addRowBelow:
        return int(inRow ? Edge::BottomEdge : Edge::NoEdge);
    case A::addColumnBefore:
        return int(inColumn ? Edge::LeadingEdge : Edge::NoEdge);
    case A::addColumnAfter:
        return int(inColumn ? Edge::TrailingEdge : Edge::NoEdge);
    default:
        return int(Edge::NoEdge);
    }
}

void NoteTableGrid::setHoveredCell(int row, int column)
{
    const Cell cell { row, column };
    if (m_hoveredCell == cell)
        return;
    m_hoveredCell = cell;
    touch();
}

void NoteTableGrid::clearHoveredCell(int row, int column)
{
    // Only the cell that is still recorded may clear the hover. If the next cell's enter arrives
    // before this cell's leave, the newer hover survives.
    if (m_hoveredCell != Cell { row, column })
        return;
    m_hoveredCell.reset();
    touch();
}

int NoteTableGrid::caretStart(int row, int column) const
{
    if (!m_caret || m_caret->cell != Cell { row, column } || !m_caret->selection)
        return -1;
    return m_caret->selection->first;
}

int NoteTableGrid::caretEnd(int row, int column) const
{
    if (!m_caret || m_caret->cell != Cell { row, column } || !m_caret->selection)
        return -1;
    return m_caret->selection->second;
}

void NoteTableGrid::setCaretSelection(int row, int column, int start, int end)
{
    // Stored without touch(), so an editor reporting its own selection does not make the bindings
    // run again on each caret step.
    m_caret = CellCaret { { row, column }, std::pair { start, end } };
}

// Focus

void NoteTableGrid::setFocusedCell(std::optional<Cell> cell)
{
    if (cell == m_focusedCell)
        return;
    m_focusedCell = cell;
    if (cell) {
        // The active cell follows the focus but is not reset when focus is lost, so a toolbar
        // press that takes the keyboard still has a target. It is set before setSelection(), whose
        // signal can already make bindings read it.
        m_activeCell = *cell;
        setSelection(std::nullopt);
        touch();
        emit cellFocus();
    } else {
        touch();
    }
}

void NoteTableGrid::cellFocused(int row, int column)
{
    setFocusedCell(Cell { row, column });
}

void NoteTableGrid::cellFocusLost(int row, int column)
{
    // Ignores a late loss: when focus went from one cell to another and the new cell reported
    // first, the old cell's report must not clear it.
    if (m_focusedCell == Cell { row, column })
        setFocusedCell(std::nullopt);
}

void NoteTableGrid::setSelectionFocused(bool focused)
{
    // A repeated report is dropped here, so a loss has an effect only if m_selectionFocused was
    // true before.
    if (focused == m_selectionFocused)
        return;
    m_selectionFocused = focused;
    // The grid lost the keyboard: a selection stays only while the pointer is
    // over the grid or a cell took the focus.
    if (!focused && !m_hovering && !m_focusedCell)
        setSelection(std::nullopt);
}

void NoteTableGrid::setSelection(std::optional<Selection> selection)
{
    if (selection == m_selection)
        return;
    m_selection = selection;
    // An open popover owns the preview, so a selection change clears it only while the popover is
    // closed.
    if (!m_showActions)
        m_preview.reset();
    touch();
}

void NoteTableGrid::setPreview(std::optional<NoteTableAction> action)
{
    if (action == m_preview)
        return;
    m_preview = action;
    touch();
}

// Keys

bool NoteTableGrid::handleTab(int row, int column, bool backward)
{
    moveAcross({ row, column }, backward);
    return true;
}

bool NoteTableGrid::handleReturn(int row, int column, int modifiers)
{
    // With any modifier held, the press is reported as not consumed and the table stays as it is.
    if (modifiers != Qt::NoModifier)
        return false;
    moveDown({ row, column });
    return true;
}

bool NoteTableGrid::handleSelectionKey(int key)
{
    if (!m_selection)
        return false;
    if (key == Qt::Key_Escape) {
        setSelection(std::nullopt);
        moveCaret(m_activeCell);
        return true;
    }
    if (key != Qt::Key_Backspace && key != Qt::Key_Delete)
        return false;
    // Copied because setSelection() empties m_selection, while the deletion below still needs to
    // know whether a row or a column was selected.
    const Selection line = *m_selection;
    setPreview(std::nullopt);
    setSelection(std::nullopt);
    // The last row or column is never removed by key; the press then just drops the selection and
    // still counts as consumed. m_activeCell lies in the selected line because toggleSelection()
    // put it there.
    if (!line.isRow && m_table.columnCount() >= 2)
        removeColumn(m_activeCell);
    else if (line.isRow && m_table.rowCount() >= 2)
        removeRow(m_activeCell);
    return true;
}

// Puts the caret at the end of the cell's text, so a cell holding "abc" gets offsets 3 and 3. The
// caret is stored before setFocusedCell() because that call signals, and bindings may then ask for
// caretStart(). The request goes out even if the cell already had the focus.
void NoteTableGrid::moveCaret(Cell cell)
{
    const QString text = contains(cell) ? m_table.cell(cell.row, cell.column) : QString();
    const int end = int(text.size());
    m_caret = CellCaret { cell, std::pair { end, end } };
    setFocusedCell(cell);
    emit caretRequested(int(cell.row), int(cell.column), end, end);
}

void NoteTableGrid::moveAcross(Cell from, bool backward)
{
    const qsizetype columns = m_table.columnCount();
    if (columns < 1)
        return;
    // Numbers the cells row by row. With three columns, cell (1, 2) is 5, so forward gives 6,
    // which splits back into (2, 0); in a table of two rows, 6 reaches the cell count and a row is
    // added first. Going back from cell 0 stays where it is.
    const qsizetype index = from.row * columns + from.column;
    const qsizetype next = backward ? index - 1 : index + 1;
    if (next < 0)
        return;
    if (next >= m_table.rowCount() * columns) {
        NoteTable copy = m_table;
        copy.insertRow(copy.rowCount());
        write(copy);
    }
    moveCaret({ next / columns, next % columns });
}

void NoteTableGrid::moveDown(Cell from)
{
    const qsizetype next = from.row + 1;
    // Below the last row a new one is appended, and it must be written before moveCaret() looks
    // the cell up.
    if (next >= m_table.rowCount()) {
        NoteTable copy = m_table;
        copy.insertRow(copy.rowCount());
        write(copy);
    }
    moveCaret({ next, from.column });
}

// Focus requests

void NoteTableGrid::setFocusRequest(const std::optional<FocusRequest>& request)
{
    // The same token with the same cell counts as one request and is not applied twice; a new
    // token asks for the same cell again. An empty request keeps the stored one, which shown()
    // replays.
    if (!request || request == m_request)
        return;
    m_request = request;
    apply(*request);
}

void NoteTableGrid::requestFocus(const QString& token, int row, int column)
{
    setFocusRequest(FocusRequest { token, { row, column } });
}

void NoteTableGrid::shown()
{
    if (m_request)
        apply(*m_request);
}

void NoteTableGrid::apply(const FocusRequest& request)
{
    // Each request waits on its own; the grid as context drops a wait that
    // outlives the view. The table is read when the wait ends.
    const Cell wanted = request.cell;
    QTimer::singleShot(focusDelayMs, this, [this, wanted] {
        // Fits the wanted cell into the table as it is now, since rows may have gone during the
        // wait. An empty table gives -1, and the request then does nothing.
        const Cell cell = clamped(wanted);
        if (contains(cell))
            moveCaret(cell);
    });
}

// Actions

bool NoteTableGrid::isEnabled(NoteTableAction action, Cell cell) const
{
    switch (action) {
    case A::moveRowUp:
        return cell.row > 0;
    case A::moveRowDown:
        return cell.row < m_table.rowCount() - 1;
    case A::moveColumnLeft:
        return cell.column > 0;
    case A::moveColumnRight:
        return cell.column < m_table.columnCount() - 1;
    case A::deleteRow:
        return m_table.rowCount() > 1;
    case A::deleteColumn:
        return m_table.columnCount() > 1;
    case A::deleteTable:
        return m_canDelete;
    case A::addRowAbove:
    case A::addRowBelow:
    case A::addColumnBefore:
    case A::addColumnAfter:
        return true;
    }
    return false;
}

void NoteTableGrid::perform(NoteTableAction action, Cell cell)
{
    // Checked here as well, so a stale menu entry or a direct call cannot run a disabled action.
    if (!isEnabled(action, cell))
        return;
    switch (action) {
    case A::addRowAbove:
        return insertRow(cell.row, cell.column);
    case A::addRowBelow:
        return insertRow(cell.row + 1, cell.column);
    case A::moveRowUp:
        return moveRow(cell, -1);
    case A::moveRowDown:
        return moveRow(cell, 1);
    case A::deleteRow:
        return removeRow(cell);
    case A::addColumnBefore:
        return insertColumn(cell.column, cell.row);
    case A::addColumnAfter:
        return insertColumn(cell.column + 1, cell.row);
    case A::moveColumnLeft:
        return moveColumn(cell, -1);
    case A::moveColumnRight:
        return moveColumn(cell, 1);
    case A::deleteColumn:
        return removeColumn(cell);
    case A::deleteTable:
        // The table itself is not changed here; the host receives the request and decides.
        emit deleteRequested();
        return;
    }
}

bool NoteTableGrid::isActionEnabled(int action, int row, int column) const
{
    const auto value = actionFrom(action);
    return value && isEnabled(*value, { row, column });
}

bool NoteTableGrid::isActionEnabledHere(int action) const
{
    return isActionEnabled(action, int(m_activeCell.row), int(m_activeCell.column));
}

void NoteTableGrid::performAction(int action, int row, int column)
{
    if (const auto value = actionFrom(action))
        perform(*value, { row, column });
}

void NoteTableGrid::performFromToolbar(int action)
{
    // Cleared explicitly, because setSelection() resets the preview only when the selection really
    // changes and the popover is closed.
    setPreview(std::nullopt);
    setSelection(std::nullopt);
    performAction(action, int(m_activeCell.row), int(m_activeCell.column));
}

void NoteTableGrid::performFromPopover(int action)
{
    // Closing comes first: while m_showActions is true, the edit methods move the active cell but
    // leave the caret alone.
    setShowActions(false);
    performAction(action, int(m_activeCell.row), int(m_activeCell.column));
}

void NoteTableGrid::setPreviewAction(int action)
{
    setPreview(actionFrom(action));
}

void NoteTableGrid::clearPreviewAction(int action)
{
    // Leaving one button must not erase the preview that another button has set in the meantime.
    if (m_preview && int(*m_preview) == action)
        setPreview(std::nullopt);
}

QString NoteTableGrid::actionTitle(int action)
{
    const auto value = actionFrom(action);
    return value ? NoteTableActions::title(*value) : QString();
}

QString NoteTableGrid::actionSymbol(int action)
{
    const auto value = actionFrom(action);
    return value ? NoteTableActions::symbol(*value) : QString();
}

bool NoteTableGrid::actionIsDestructive(int action)
{
    const auto value = actionFrom(action);
    return value && NoteTableActions::isDestructive(*value);
}

void NoteTableGrid::appendRow()
{
    insertRow(m_table.rowCount(), 0);
}

void NoteTableGrid::appendColumn()
{
    insertColumn(m_table.columnCount(), 0);
}

// Places the active cell after an edit, using the size of the table just written. Deleting row 2
// of three leaves two rows, so the target becomes row 1; deleting row 0 keeps index 0, where the
// next row now is. With the popover open the caret waits until setShowActions(false) moves it.
void NoteTableGrid::finishEdit(Cell target)
{
    const Cell cell { std::min(m_table.rowCount() - 1, target.row), std::min(m_table.columnCount() - 1, target.column) };
    m_activeCell = cell;
    touch();
    if (!m_showActions)
        moveCaret(cell);
}

void NoteTableGrid::insertRow(qsizetype at, qsizetype focusColumn)
{
    NoteTable copy = m_table;
    copy.insertRow(at);
    write(copy);
    // The row count is read after write() and includes the new row: appending to three rows passes
    // 3, and the clamp allows up to 3.
    finishEdit({ std::clamp<qsizetype>(at, 0, m_table.rowCount() - 1), focusColumn });
}

void NoteTableGrid::insertColumn(qsizetype at, qsizetype focusRow)
{
    NoteTable copy = m_table;
    copy.insertColumn(at);
    write(copy);
    finishEdit({ focusRow, std::clamp<qsizetype>(at, 0, m_table.columnCount() - 1) });
}

void NoteTableGrid::removeRow(Cell cell)
{
    NoteTable copy = m_table;
    copy.removeRow(cell.row);
    write(copy);
    finishEdit(cell);
}

void NoteTableGrid::removeColumn(Cell cell)
{
    NoteTable copy = m_table;
    copy.removeColumn(cell.column);
    write(copy);
    finishEdit(cell);
}

void NoteTableGrid::moveRow(Cell cell, qsizetype by)
{
    const qsizetype target = cell.row + by;
    // Bounds are tested again because this method is public and can be reached without
    // isEnabled().
    if (target < 0 || target >= m_table.rowCount())
        return;
    NoteTable copy = m_table;
    copy.moveRow(cell.row, target);
    write(copy);
    // The active cell travels with the moved row, so repeated moves keep acting on the same
    // content.
    m_activeCell = { target, cell.column };
    touch();
    if (!m_showActions)
        moveCaret(m_activeCell);
}

void NoteTableGrid::moveColumn(Cell cell, qsizetype by)
{
    const qsizetype target = cell.column + by;
    if (target < 0 || target >= m_table.columnCount())
        return;
    NoteTable copy = m_table;
    copy.moveColumn(cell.column, target);
    write(copy);
    m_activeCell = { cell.row, target };
    touch();
    if (!m_showActions)
        moveCaret(m_activeCell);
}

// Each section acts on the cell where the grip's line crosses the active column or row, not on the
// active cell itself, so a menu can be opened on a line that is not active. For row grip 2 with
// active cell (0, 1), that is (2, 1).
QList<NoteTableGrid::MenuSection> NoteTableGrid::gripMenu(Selection line) const
{
    QList<MenuSection> sections;
    if (line.isRow) {
        const Cell cell = clamped({ line.index, m_activeCell.column });
        sections = { { { A::addRowAbove, A::addRowBelow }, cell }, { { A::moveRowUp, A::moveRowDown }, cell }, { { A::deleteRow }, cell } };
    } else {
        const Cell cell = clamped({ m_activeCell.row, line.index });
        sections = { { { A::addColumnBefore, A::addColumnAfter }, cell }, { { A::moveColumnLeft, A::moveColumnRight }, cell },
            { { A::deleteColumn }, cell } };
    }
    if (m_canDelete)
        sections.append({ { A::deleteTable }, m_activeCell });
    return sections;
}

QVariantList NoteTableGrid::gripMenuRows(bool isRow, int index) const
{
    QVariantList rows;
    for (const MenuSection& section : gripMenu({ isRow, index })) {
        // Added before each section but the first, so no separator leads or trails. A row menu
        // with table deletion has six entries and three separators in between.
        if (!rows.isEmpty())
            rows.append(QVariantMap { { QStringLiteral("separator"), true } });
        for (const NoteTableAction action : section.actions) {
            rows.append(QVariantMap {
                { QStringLiteral("action"), int(action) },
                { QStringLiteral("title"), NoteTableActions::title(action) },
                { QStringLiteral("symbol"), NoteTableActions::symbol(action) },
                { QStringLiteral("destructive"), NoteTableActions::isDestructive(action) },
                { QStringLiteral("row"), int(section.cell.row) },
                { QStringLiteral("column"), int(section.cell.column) },
                { QStringLiteral("enabled"), isEnabled(action, section.cell) },
            });
        }
    }
    return rows;
}

// Grips

bool NoteTableGrid::lineContains(Selection line, std::optional<Cell> cell) const
{
    return cell && (line.isRow ? cell->row : cell->column) == line.index;
}

void NoteTableGrid::toggleSelection(Selection line)
{
    // A second press on the selected grip ends the selection and returns the caret to the active
    // cell.
    if (m_selection == line) {
        setSelection(std::nullopt);
        moveCaret(m_activeCell);
        return;
    }
    // Focus is dropped before the selection is set, because the two exclude each other. The active
    // cell then moves into the line and keeps its other coordinate.
    setFocusedCell(std::nullopt);
    m_activeCell = clamped(line.isRow ? Cell { line.index, m_activeCell.column } : Cell { m_activeCell.row, line.index });
    setSelection(line);
    touch();
    emit cellFocus();
    // The selection's key handler takes the keyboard on the next turn.
    QTimer::singleShot(0, this, [this] {
        // The selection may have been cleared before this turn came; the keyboard must then stay
        // where it is.
        if (!m_selection)
            return;
        // Marked ahead of the view's own report, so that a later loss of focus passes the equality
        // test in setSelectionFocused().
        m_selectionFocused = true;
        emit selectionFocusRequested();
    });
}

void NoteTableGrid::toggleLine(bool isRow, int index)
{
    toggleSelection({ isRow, index });
}

void NoteTableGrid::setHoveredHandle(bool isRow, int index)
{
    const Selection line { isRow, index };
    if (m_hoveredHandle == line)
        return;
    m_hoveredHandle = line;
    touch();
}

void NoteTableGrid::clearHoveredHandle(bool isRow, int index)
{
    // As with cells, a late leave from one grip does not clear the hover of the next.
    if (m_hoveredHandle != Selection { isRow, index })
        return;
    m_hoveredHandle.reset();
    touch();
}

bool NoteTableGrid::lineSelected(bool isRow, int index) const
{
    return m_selection == Selection { isRow, index };
}

bool NoteTableGrid::gripShown(bool isRow, int index) const
{
    const Selection line { isRow, index };
    const bool dragged = m_drag && m_drag->isRow == isRow && m_drag->from == index;
    // Hovering or focusing a cell brings up both the grip of its row and the grip of its column.
    // showsControls() still has the last word, so a remembered hovered cell shows no grip once
    // nothing else is active.
    const bool shown = m_selection == line || dragged || m_hoveredHandle == line || lineContains(line, m_hoveredCell)
        || lineContains(line, m_focusedCell);
    return shown && showsControls();
}

int NoteTableGrid::gripTone(bool isRow, int index) const
{
    const Selection line { isRow, index };
    const bool dragged = m_drag && m_drag->isRow == isRow && m_drag->from == index;
    if (m_selection == line || dragged)
        return 2;
    return m_hoveredHandle == line ? 1 : 0;
}

// Finds the row under the dragged row's centre, since heights can differ. With rows of 28,
// dragging row 0 by 30 puts its centre at 14 + 30 = 44, which lies before 56, so the target is row
// 1. Above the table the first row wins, below it the last.
qsizetype NoteTableGrid::rowTarget(qsizetype from, double offset) const
{
    const qsizetype rows = m_table.rowCount();
    double top = 0;
    for (qsizetype k = 0; k < from; ++k)
        top += rowHeight(int(k));
    const double centre = top + rowHeight(int(from)) / 2 + offset;
    double sum = 0;
    for (qsizetype k = 0; k < rows; ++k) {
        sum += rowHeight(int(k));
        if (centre < sum)
            return k;
    }
    return rows - 1;
}

qsizetype NoteTableGrid::columnTarget(qsizetype from, double offset) const
{
    // Columns share one width, so rounding suffices: at width 110, an offset of 60 is 0.55 steps
    // and moves one column, while 50 moves none. An offset that is not finite counts as no step,
    // and the clamp is done in double before the cast.
    const double steps = std::round(offset / columnWidth());
    const double target = double(from) + (std::isfinite(steps) ? steps : 0);
    return qsizetype(std::clamp(target, 0.0, double(std::max<qsizetype>(0, m_table.columnCount() - 1))));
}

void NoteTableGrid::dragChanged(bool isRow, int index, double translation)
{
    // No stored drag means this is the first movement, which ends any selection or cell focus
    // once.
    if (!m_drag) {
        setSelection(std::nullopt);
        setFocusedCell(std::nullopt);
    }
    // The translation is the total since the start, so the target is computed from the original
    // line each time; the table stays unchanged until the drag ends.
    const qsizetype target = isRow ? rowTarget(index, translation) : columnTarget(index, translation);
    const HandleDrag drag { isRow, index, target };
    if (m_drag == drag)
        return;
    m_drag = drag;
    touch();
}

void NoteTableGrid::endHandleDrag()
{
    if (!m_drag)
        return;
    const HandleDrag drag = *m_drag;
    // Cleared before the write, so that bindings woken by the table signals do not draw the old
    // drag over the reordered table.
    m_drag.reset();
    touch();
    NoteTable copy = m_table;
    if (drag.isRow) {
        // A grip dropped on its own line causes no edit but still ends up selected.
        if (drag.to != drag.from) {
            copy.moveRow(drag.from, drag.to);
            write(copy);
        }
        m_activeCell = clamped({ drag.to, m_activeCell.column });
    } else {
        if (drag.to != drag.from) {
            copy.moveColumn(drag.from, drag.to);
            write(copy);
        }
        m_activeCell = clamped({ m_activeCell.row, drag.to });
    }
    const Selection line { drag.isRow, drag.to };
    // toggleSelection() would deselect a line that is already selected, so it is called only when
    // the selection differs.
    if (m_selection != line)
        toggleSelection(line);
}

} // namespace vantle

#include "moc_NoteTableGrid.cpp"
