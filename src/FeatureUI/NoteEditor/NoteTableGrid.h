#pragma once

#include "CoreModels/NoteTable.h"

#include <QHash>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

Q_DECLARE_METATYPE(vantle::NoteTable)

namespace vantle {

// A position in a table grid, zero-based.
struct NoteTableCell {
    qsizetype row = 0;
    qsizetype column = 0;

    friend bool operator==(const NoteTableCell&, const NoteTableCell&) = default;
};

// The row, column and table commands of a table grid, in menu order.
class NoteTableActions
{
    Q_GADGET

public:
    enum class Action {
        addRowAbove,
        addRowBelow,
        moveRowUp,
        moveRowDown,
        deleteRow,
        addColumnBefore,
        addColumnAfter,
        moveColumnLeft,
        moveColumnRight,
        deleteColumn,
        deleteTable,
    };
    Q_ENUM(Action)

    [[nodiscard]] static QString title(Action action);
    [[nodiscard]] static QString symbol(Action action);
    [[nodiscard]] static bool isDestructive(Action action);
};

using NoteTableAction = NoteTableActions::Action;

// The state and every rule of one table grid: the view (NoteTableView.qml)
// draws cells, grips and toolbars from it and hands it keys, focus, hover and
// drags. The table is never kept apart from its host: each edit is written
// back as one whole new value through tableEdited, and the host's value comes
// in through `table`.
class NoteTableGrid : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant table READ tableValue WRITE setTableValue NOTIFY tableChanged FINAL)
    Q_PROPERTY(bool isEditable READ isEditable WRITE setEditable NOTIFY editableChanged FINAL)
    Q_PROPERTY(bool canDeleteTable READ canDeleteTable WRITE setCanDeleteTable NOTIFY stateChanged FINAL)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY tableChanged FINAL)
    Q_PROPERTY(int columnCount READ columnCount NOTIFY tableChanged FINAL)
    // Theme lengths the geometry needs; the view binds them to the theme.
    Q_PROPERTY(double spaceOne READ spaceOne WRITE setSpaceOne NOTIFY geometryChanged FINAL)
    Q_PROPERTY(double themeRowHeight READ themeRowHeight WRITE setThemeRowHeight NOTIFY geometryChanged FINAL)
    Q_PROPERTY(double availableWidth READ availableWidth WRITE setAvailableWidth NOTIFY geometryChanged FINAL)
    Q_PROPERTY(double columnWidth READ columnWidth NOTIFY geometryChanged FINAL)
    // Grows on every change of the interaction state; bindings that call the
    // state functions below name it so they re-evaluate.
    Q_PROPERTY(int revision READ revision NOTIFY stateChanged FINAL)
    Q_PROPERTY(int activeRow READ activeRow NOTIFY stateChanged FINAL)
    Q_PROPERTY(int activeColumn READ activeColumn NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool showActions READ showActions WRITE setShowActions NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool isHovering READ isHovering WRITE setHovering NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool showsControls READ showsControls NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool selectionIsRow READ selectionIsRow NOTIFY stateChanged FINAL)
    Q_PROPERTY(int selectionIndex READ selectionIndex NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool isDragging READ isDragging NOTIFY stateChanged FINAL)
    Q_PROPERTY(int previewAction READ previewActionValue NOTIFY stateChanged FINAL)

public:
    using Cell = NoteTableCell;
    struct Selection {
        bool isRow = true;
        qsizetype index = 0;
        friend bool operator==(const Selection&, const Selection&) = default;
    };
    struct HandleDrag {
        bool isRow = true;
        qsizetype from = 0;
        qsizetype to = 0;
        friend bool operator==(const HandleDrag&, const HandleDrag&) = default;
    };
    struct FocusRequest {
        QString token;
        Cell cell;
        friend bool operator==(const FocusRequest&, const FocusRequest&) = default;
    };
    // The caret a cell editor is given: an insertion point or a range.
    struct CellCaret {
        Cell cell;
        std::optional<std::pair<int, int>> selection;
    };

    // What fills a cell.
    enum class Fill { NoFill, AccentSoftFill, DangerFill };
    Q_ENUM(Fill)
    // Where a cell shows the insertion marker.
    enum class Edge { NoEdge, TopEdge, LeadingEdge, BottomEdge, TrailingEdge };
    Q_ENUM(Edge)

    // The gutter and header sizes of an editable grid, in points.
    static constexpr double gutterWidth = 28;
    static constexpr double headerHeight = 26;
    static constexpr double minimumColumnWidth = 110;
    static constexpr int focusDelayMs = 60;

    explicit NoteTableGrid(QObject* parent = nullptr);

    [[nodiscard]] const NoteTable& table() const { return m_table; }
    // The host's value; a change from outside never counts as an edit.
    void setTable(const NoteTable& table);
    [[nodiscard]] QVariant tableValue() const { return QVariant::fromValue(m_table); }
    void setTableValue(const QVariant& value);

    // A table value from rows of cell texts, and back (scenes, tests, hosts in QML).
    Q_INVOKABLE QVariant makeTable(const QVariantList& rows) const;
    Q_INVOKABLE QVariantList tableRows(const QVariant& table) const;

    [[nodiscard]] bool isEditable() const { return m_editable; }
    void setEditable(bool editable);
    [[nodiscard]] bool canDeleteTable() const { return m_canDelete; }
    void setCanDeleteTable(bool can);
    [[nodiscard]] int rowCount() const { return int(m_table.rowCount()); }
    [[nodiscard]] int columnCount() const { return int(m_table.columnCount()); }

    [[nodiscard]] double spaceOne() const { return m_spaceOne; }
    void setSpaceOne(double value);
    [[nodiscard]] double themeRowHeight() const { return m_themeRowHeight; }
    void setThemeRowHeight(double value);
    [[nodiscard]] double availableWidth() const { return m_availableWidth; }
    void setAvailableWidth(double width);
    [[nodiscard]] double columnWidth() const;

    [[nodiscard]] int revision() const { return m_revision; }
    [[nodiscard]] Cell activeCell() const { return m_activeCell; }
    [[nodiscard]] int activeRow() const { return int(m_activeCell.row); }
    [[nodiscard]] int activeColumn() const { return int(m_activeCell.column); }
    [[nodiscard]] std::optional<Cell> focusedCell() const { return m_focusedCell; }
    [[nodiscard]] std::optional<Selection> selection() const { return m_selection; }
    [[nodiscard]] std::optional<HandleDrag> handleDrag() const { return m_drag; }
    [[nodiscard]] std::optional<NoteTableAction> previewAction() const { return m_preview; }
    [[nodiscard]] int previewActionValue() const { return m_preview ? int(*m_preview) : -1; }
    [[nodiscard]] const std::optional<CellCaret>& caret() const { return m_caret; }
    [[nodiscard]] bool isSelectionFocused() const { return m_selectionFocused; }
    [[nodiscard]] bool showActions() const { return m_showActions; }
    void setShowActions(bool show);
    [[nodiscard]] bool isHovering() const { return m_hovering; }
    void setHovering(bool hovering);
    [[nodiscard]] bool showsControls() const;
    [[nodiscard]] bool hasSelection() const { return m_selection.has_value(); }
    [[nodiscard]] bool selectionIsRow() const { return m_selection && m_selection->isRow; }
    [[nodiscard]] int selectionIndex() const { return m_selection ? int(m_selection->index) : -1; }
    [[nodiscard]] bool isDragging() const { return m_drag.has_value(); }

    [[nodiscard]] bool contains(Cell cell) const;
    // Pulled into the table; -1 on a table without rows or columns.
    [[nodiscard]] Cell clamped(Cell cell) const;

    // Cells.
    // Where a cell stands among the view's cells, row by row; -1 outside the table.
    Q_INVOKABLE int cellIndex(int row, int column) const { return contains({ row, column }) ? row * columnCount() + column : -1; }
    Q_INVOKABLE QString cellText(int row, int column) const;
    // Writes only a real change, as one whole table.
    Q_INVOKABLE void setCellText(int row, int column, const QString& text);
    Q_INVOKABLE double rowHeight(int row) const;
    // The laid-out height of a row, reported by its first cell.
    Q_INVOKABLE void reportRowHeight(int row, double height);
    // The top of a row below the column header, from the row heights.
    Q_INVOKABLE double rowTop(int row) const;
    Q_INVOKABLE int cellFill(int row, int column) const;
    Q_INVOKABLE int markerEdge(int row, int column) const;
    Q_INVOKABLE void setHoveredCell(int row, int column);
    Q_INVOKABLE void clearHoveredCell(int row, int column);
    // The caret a cell editor should show, or -1: start and end offsets.
    Q_INVOKABLE int caretStart(int row, int column) const;
    Q_INVOKABLE int caretEnd(int row, int column) const;
    // A cell editor's own selection, so the caret survives focus changes.
    Q_INVOKABLE void setCaretSelection(int row, int column, int start, int end);

    // Focus of the cell editors and of the grid itself.
    Q_INVOKABLE void cellFocused(int row, int column);
    Q_INVOKABLE void cellFocusLost(int row, int column);
    Q_INVOKABLE void setSelectionFocused(bool focused);

    // Keys of a cell editor; true when the press is consumed.
    Q_INVOKABLE bool handleTab(int row, int column, bool backward);
    Q_INVOKABLE bool handleReturn(int row, int column, int modifiers);
    // Keys that reach the grid while a line is selected (Qt key codes).
    Q_INVOKABLE bool handleSelectionKey(int key);

    void moveCaret(Cell cell);
    void moveAcross(Cell from, bool backward);
    void moveDown(Cell from);

    // Focus requests of the host, applied after a short delay.
    void setFocusRequest(const std::optional<FocusRequest>& request);
    Q_INVOKABLE void requestFocus(const QString& token, int row, int column);
    // The view came on screen.
    Q_INVOKABLE void shown();

    // Actions.
    [[nodiscard]] bool isEnabled(NoteTableAction action, Cell cell) const;
    void perform(NoteTableAction action, Cell cell);
    Q_INVOKABLE bool isActionEnabled(int action, int row, int column) const;
    Q_INVOKABLE bool isActionEnabledHere(int action) const;
    Q_INVOKABLE void performAction(int action, int row, int column);
    // A toolbar button: clears preview and selection, then acts on the active cell.
    Q_INVOKABLE void performFromToolbar(int action);
    // The popover's choice: closes it, then acts on the active cell.
    Q_INVOKABLE void performFromPopover(int action);
    Q_INVOKABLE void setPreviewAction(int action);
    Q_INVOKABLE void clearPreviewAction(int action);
    Q_INVOKABLE static QString actionTitle(int action);
    Q_INVOKABLE static QString actionSymbol(int action);
    Q_INVOKABLE static bool actionIsDestructive(int action);
    Q_INVOKABLE void appendRow();
    Q_INVOKABLE void appendColumn();
    void insertRow(qsizetype at, qsizetype focusColumn);
    void insertColumn(qsizetype at, qsizetype focusRow);
    void moveRow(Cell cell, qsizetype by);
    void moveColumn(Cell cell, qsizetype by);
    void removeRow(Cell cell);
    void removeColumn(Cell cell);

    // Grip menus: the sections of actions and the cell each section acts on.
    struct MenuSection {
        QList<NoteTableAction> actions;
        Cell cell;
    };
    [[nodiscard]] QList<MenuSection> gripMenu(Selection line) const;
    // The same for the view, one row per menu entry in order: { action,
    // title, symbol, destructive, row, column, enabled } maps, with a
    // { separator: true } row between two sections.
    Q_INVOKABLE QVariantList gripMenuRows(bool isRow, int index) const;

    // Grips.
    void toggleSelection(Selection line);
    Q_INVOKABLE void toggleLine(bool isRow, int index);
    Q_INVOKABLE void setHoveredHandle(bool isRow, int index);
    Q_INVOKABLE void clearHoveredHandle(bool isRow, int index);
    // 0 hidden, 1 shown; and the grip colour: 0 tertiary, 1 secondary, 2 accent.
    Q_INVOKABLE bool gripShown(bool isRow, int index) const;
    Q_INVOKABLE int gripTone(bool isRow, int index) const;
    Q_INVOKABLE bool lineSelected(bool isRow, int index) const;
    [[nodiscard]] qsizetype rowTarget(qsizetype from, double offset) const;
    [[nodiscard]] qsizetype columnTarget(qsizetype from, double offset) const;
    // A grip drag moved by `translation` (total, in points along its axis).
    Q_INVOKABLE void dragChanged(bool isRow, int index, double translation);
    Q_INVOKABLE void endHandleDrag();

signals:
    void tableChanged();
    // One whole new table per edit.
    void tableEdited(const QVariant& table);
    void editableChanged();
    void geometryChanged();
    void stateChanged();
    void rowHeightsChanged();
    // The view puts the keyboard focus into this cell with this caret.
    void caretRequested(int row, int column, int start, int end);
    // The view gives the grid itself the keyboard (a line is selected).
    void selectionFocusRequested();
    // The keyboard went into the table (a cell, or a selected line).
    void cellFocus();
    void deleteRequested();

private:
    void write(const NoteTable& table);
    void touch();
    void setFocusedCell(std::optional<Cell> cell);
    void setSelection(std::optional<Selection> selection);
    void setPreview(std::optional<NoteTableAction> action);
    void finishEdit(Cell target);
    void apply(const FocusRequest& request);
    [[nodiscard]] bool lineContains(Selection line, std::optional<Cell> cell) const;

    NoteTable m_table;
    bool m_editable = true;
    bool m_canDelete = false;
    double m_spaceOne = 8;
    double m_themeRowHeight = 28;
    double m_availableWidth = 0;

    std::optional<Cell> m_focusedCell;
    bool m_selectionFocused = false;
    Cell m_activeCell;
    std::optional<Selection> m_selection;
    std::optional<HandleDrag> m_drag;
    std::optional<Cell> m_hoveredCell;
    std::optional<Selection> m_hoveredHandle;
    bool m_hovering = false;
    bool m_showActions = false;
    std::optional<NoteTableAction> m_preview;
    QHash<qsizetype, double> m_rowHeights;
    std::optional<CellCaret> m_caret;

    std::optional<FocusRequest> m_request;
    int m_revision = 0;
};

} // namespace vantle
