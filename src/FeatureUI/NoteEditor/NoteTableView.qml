pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantle.Design
import Vantle.Theming
import Vantle.NoteEditor
import Vantle.Style as Style

// The grid of one table of a note. The host owns the table: `table` is its
// value and every edit comes back as one whole new value through
// tableEdited. An editable grid adds the column header and row gutter with
// their grips, the table menu and the add-row and add-column controls.
Item {
    id: root

    property var table
    property bool isEditable: true
    // { token, row, column }: put the caret into that cell; a new token asks again.
    property var focusRequest: null
    property bool canDelete: false
    // What Ctrl+Tab and Ctrl+Shift+Tab in a cell leave for the next or the
    // previous control (Tab itself moves between cells): the table, or the
    // text the host holds it in.
    property Item focusRegion: root
    readonly property NoteTableGrid grid: tableGrid

    signal tableEdited(var table)
    signal cellFocus()
    signal deleteRequested()

    // A cell's editor, for tests and the host's focus handling.
    function cellEditor(row: int, column: int): Item {
        return root.editorOf(cells.itemAt(tableGrid.cellIndex(row, column)));
    }
    // The cells are typed as plain items.
    function editorOf(cell: var): Item {
        return cell ? cell.editor : null;
    }

    readonly property real gutter: isEditable ? 28 : 0
    readonly property real header: isEditable ? 26 : 0
    readonly property real controlColumnWidth: isEditable ? Theme.metrics.space(1) + Theme.metrics.rowHeight : 0

    implicitWidth: 400
    implicitHeight: layoutRow.implicitHeight

    NoteTableGrid {
        id: tableGrid
        table: root.table
        isEditable: root.isEditable
        canDeleteTable: root.canDelete
        spaceOne: Theme.metrics.space(1)
        themeRowHeight: Theme.metrics.rowHeight
        availableWidth: root.width
        onTableEdited: value => root.tableEdited(value)
        onCellFocus: root.cellFocus()
        onDeleteRequested: root.deleteRequested()
        onCaretRequested: (row, column, start, end) => {
            const editor = root.cellEditor(row, column);
            if (!editor)
                return;
            editor.forceActiveFocus();
            editor.select(start, end);
        }
        onSelectionFocusRequested: selectionKeys.forceActiveFocus()
    }

    onFocusRequestChanged: {
        if (root.focusRequest)
            tableGrid.requestFocus(root.focusRequest.token, root.focusRequest.row, root.focusRequest.column);
    }
    Component.onCompleted: {
        if (root.focusRequest)
            tableGrid.requestFocus(root.focusRequest.token, root.focusRequest.row, root.focusRequest.column);
        tableGrid.shown();
    }
    onVisibleChanged: if (visible) tableGrid.shown()

    HoverHandler {
        onHoveredChanged: tableGrid.isHovering = hovered
    }

    // Holds the keyboard while a row or column is selected.
    Item {
        id: selectionKeys
        objectName: "tableSelectionKeys"
        activeFocusOnTab: false
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Escape || event.key === Qt.Key_Backspace || event.key === Qt.Key_Delete)
                event.accepted = tableGrid.handleSelectionKey(event.key);
        }
        onActiveFocusChanged: tableGrid.setSelectionFocused(activeFocus)
    }

    Row {
        id: layoutRow
        spacing: Theme.metrics.space(1)

        Column {
            id: tableColumn
            width: root.width - root.controlColumnWidth
            spacing: Theme.metrics.space(1)

            Item {
                id: region
                z: 1
                width: parent.width
                height: scroller.height

                Flickable {
                    id: scroller
                    x: root.gutter
                    width: region.width - root.gutter
                    height: content.height + (hbar.visible ? hbar.height : 0)
                    contentWidth: content.width
                    contentHeight: content.height
                    // Drags select text and move grips; the bar and the wheel scroll.
                    interactive: false
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    ScrollBar.horizontal: ScrollBar {
                        id: hbar
                        policy: scroller.contentWidth > scroller.width ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
                        visible: scroller.contentWidth > scroller.width
                    }

                    Column {
                        id: content

                        Row {
                            id: columnHeader
                            visible: root.isEditable
                            height: root.header
                            Repeater {
                                model: root.isEditable ? tableGrid.columnCount : 0
                                delegate: Item {
                                    id: handleSlot
                                    required property int index
                                    readonly property bool toolbarShown: (tableGrid.revision < 0 ? 0 : tableGrid.lineSelected(false, index) && !tableGrid.isDragging)
                                    width: tableGrid.columnWidth
                                    height: 26
                                    z: toolbarShown ? 2 : 0
                                    Grip {
                                        anchors.centerIn: parent
                                        isRow: false
                                        line: handleSlot.index
                                        visible: !handleSlot.toolbarShown
                                    }
                                    LineToolbar {
                                        anchors.centerIn: parent
                                        visible: handleSlot.toolbarShown
                                        isRow: false
                                        line: handleSlot.index
                                    }
                                }
                            }
                        }

                        Item {
                            id: gridFrame
                            width: tableGrid.columnCount * tableGrid.columnWidth
                            height: cellGrid.implicitHeight

                            Rectangle {
                                anchors.fill: parent
                                radius: Theme.metrics.cornerRadiusSmall
                                color: Theme.colors.surface
                            }
                            GridLayout {
                                id: cellGrid
                                width: parent.width
                                columns: Math.max(1, tableGrid.columnCount)
                                rowSpacing: 0
                                columnSpacing: 0
                                Repeater {
                                    id: cells
                                    model: tableGrid.rowCount * tableGrid.columnCount
                                    delegate: TableCell {}
                                }
                            }
                            Rectangle {
                                anchors.fill: parent
                                radius: Theme.metrics.cornerRadiusSmall
                                color: "transparent"
                                border.color: Theme.colors.separator
                                border.width: 1
                            }
                        }
                    }
                }

                // The row gutter: one grip per row, level with its row.
                Item {
                    id: rowGutter
                    visible: root.isEditable
                    width: 28
                    height: region.height
                    Column {
                        Item {
                            width: 28
                            height: 26
                        }
                        Repeater {
                            model: root.isEditable ? tableGrid.rowCount : 0
                            delegate: Item {
                                id: gutterSlot
                                required property int index
                                width: 28
                                height: (tableGrid.revision < 0 ? 0 : tableGrid.rowHeight(index))
                                Grip {
                                    anchors.centerIn: parent
                                    isRow: true
                                    line: gutterSlot.index
                                    visible: !(rowToolbar.visible && rowToolbar.line === gutterSlot.index)
                                }
                            }
                        }
                    }
                    Item {
                        id: rowToolbar
                        objectName: "rowToolbar"
                        readonly property int line: Math.max(0, tableGrid.selectionIndex)
                        visible: root.isEditable && tableGrid.hasSelection && tableGrid.selectionIsRow && !tableGrid.isDragging
                            && tableGrid.selectionIndex < tableGrid.rowCount
                        width: 28
                        height: (tableGrid.revision < 0 ? 0 : tableGrid.rowHeight(line))
                        y: (tableGrid.revision < 0 ? 0 : 26 + tableGrid.rowTop(line))
                        LineToolbar {
                            anchors.centerIn: parent
                            isRow: true
                            line: rowToolbar.line
                        }
                    }
                }
            }

            Item {
                visible: root.isEditable
                width: parent.width
                height: addRow.height
                EdgeButton {
                    id: addRow
                    objectName: "tableAddRow"
                    x: root.gutter + (parent.width - root.gutter - width) / 2
                    help: "Add Row"
                    onClicked: tableGrid.appendRow()
                }
            }
        }

        Column {
            id: controlColumn
            visible: root.isEditable
            topPadding: 26
            bottomPadding: Theme.metrics.space(5)
            spacing: Theme.metrics.space(1)
            height: tableColumn.height

            CircleIconButton {
                id: menuButton
                objectName: "tableMenuButton"
                symbol: "ellipsis"
                diameter: Theme.metrics.rowHeight
                opacity: tableGrid.showsControls ? 1 : 0
                ToolTip.text: "Table options"
                ToolTip.visible: hovered
                ToolTip.delay: 600
                Accessible.name: "Table options"
                onClicked: tableGrid.showActions = true
            }
            Item {
                width: menuButton.width
                height: Math.max(addColumn.height, controlColumn.height - controlColumn.topPadding - controlColumn.bottomPadding - menuButton.height - controlColumn.spacing)
                EdgeButton {
                    id: addColumn
                    objectName: "tableAddColumn"
                    anchors.centerIn: parent
                    help: "Add Column"
                    onClicked: tableGrid.appendColumn()
                }
            }
        }
    }

    Popover {
        id: actionsPopover
        anchorItem: menuButton
        preferredEdge: PopoverPlacement.Trailing
        onClosed: tableGrid.showActions = false
        onAboutToHide: tableGrid.setPreviewAction(-1)
        NoteTableActionsPopover {
            rowCount: tableGrid.rowCount
            columnCount: tableGrid.columnCount
            canDeleteTable: tableGrid.canDeleteTable
            onHover: action => tableGrid.setPreviewAction(action)
            onPerform: action => {
                actionsPopover.close();
                tableGrid.performFromPopover(action);
            }
        }
    }
    Connections {
        target: tableGrid
        function onStateChanged() {
            if (tableGrid.showActions && !actionsPopover.opened)
                actionsPopover.open();
            else if (!tableGrid.showActions && actionsPopover.opened)
                actionsPopover.close();
        }
    }

    Menu {
        id: gripMenu
        // One entry per row of the grip's menu, made afresh at each open.
        function openFor(isRow: bool, line: int) {
            while (gripMenu.count > 0)
                gripMenu.takeItem(0).destroy();
            for (const row of tableGrid.gripMenuRows(isRow, line))
                gripMenu.addItem(row.separator ? separatorComponent.createObject(null) : menuItemComponent.createObject(null, { entry: row }));
            gripMenu.popup();
        }
    }
    Component {
        id: separatorComponent
        MenuSeparator {}
    }
    Component {
        id: menuItemComponent
        MenuItem {
            // A row of NoteTableGrid.gripMenuRows.
            property var entry
            text: entry.title
            enabled: entry.enabled
            onTriggered: tableGrid.performAction(entry.action, entry.row, entry.column)
        }
    }

    component TableCell: Item {
        id: cell
        required property int index
        readonly property int row: Math.floor(index / Math.max(1, tableGrid.columnCount))
        readonly property int column: index % Math.max(1, tableGrid.columnCount)
        readonly property int fill: (tableGrid.revision < 0 ? 0 : tableGrid.cellFill(row, column))
        readonly property int edge: (tableGrid.revision < 0 ? 0 : tableGrid.markerEdge(row, column))
        readonly property real vpad: Theme.metrics.space(1) + 2
        readonly property alias editor: editor

        Layout.row: row
        Layout.column: column
        Layout.preferredWidth: tableGrid.columnWidth
        Layout.fillHeight: true
        Layout.alignment: Qt.AlignLeft | Qt.AlignTop
        implicitHeight: editor.implicitHeight + 2 * vpad
        onHeightChanged: if (column === 0 && height > 0) tableGrid.reportRowHeight(row, height)

        Rectangle {
            objectName: "cellFill"
            anchors.fill: parent
            color: cell.fill === NoteTableGrid.DangerFill ? Qt.rgba(Theme.colors.danger.r, Theme.colors.danger.g, Theme.colors.danger.b, 0.14)
                : (cell.fill === NoteTableGrid.AccentSoftFill ? Theme.colors.accentSoft : "transparent")
        }

        TextEdit {
            id: editor
            objectName: "cellEditor"
            x: Theme.metrics.space(2)
            y: cell.vpad
            width: tableGrid.columnWidth - 2 * Theme.metrics.space(2)
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            readOnly: !tableGrid.isEditable
            selectByMouse: true
            persistentSelection: false
            font: Theme.typography.body
            color: Theme.colors.textPrimary
            selectionColor: Theme.colors.selection
            selectedTextColor: Theme.colors.textPrimary
            // Tab reaches the table's cells; inside it Tab moves between them.
            activeFocusOnTab: true
            cursorDelegate: Style.Caret {
                field: editor
                stopsFieldBlink: true
            }
            Accessible.name: tableGrid.isEditable ? "Row " + (cell.row + 1) + ", column " + (cell.column + 1) : ""
            Component.onCompleted: text = tableGrid.cellText(cell.row, cell.column)
            onTextChanged: if (tableGrid.isEditable) tableGrid.setCellText(cell.row, cell.column, text)
            onActiveFocusChanged: {
                if (!tableGrid.isEditable)
                    return;
                if (activeFocus)
                    tableGrid.cellFocused(cell.row, cell.column);
                else
                    tableGrid.cellFocusLost(cell.row, cell.column);
            }
            onCursorPositionChanged: if (activeFocus) tableGrid.setCaretSelection(cell.row, cell.column, selectionStart, selectionEnd)
            Keys.onPressed: event => {
                if (!tableGrid.isEditable || event.isAutoRepeat)
                    return;
                if ((event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab) && (event.modifiers & Qt.ControlModifier))
                    event.accepted = FocusChain.leave(root.focusRegion, event.key === Qt.Key_Tab && !(event.modifiers & Qt.ShiftModifier));
                else if (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab)
                    event.accepted = tableGrid.handleTab(cell.row, cell.column, event.key === Qt.Key_Backtab || (event.modifiers & Qt.ShiftModifier) !== 0);
                else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                    event.accepted = tableGrid.handleReturn(cell.row, cell.column, event.modifiers);
            }
        }

        // The table's new value reaches only the cells whose text changed,
        // so an editor's caret stays where the user left it.
        Connections {
            target: tableGrid
            function onTableChanged() {
                const text = tableGrid.cellText(cell.row, cell.column);
                if (editor.text !== text)
                    editor.text = text;
            }
        }

        Rectangle {
            visible: cell.column < tableGrid.columnCount - 1
            anchors.right: parent.right
            width: 1
            height: parent.height
            color: Theme.colors.separator
        }
        Rectangle {
            visible: cell.row < tableGrid.rowCount - 1
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.colors.separator
        }
        Rectangle {
            objectName: "insertionMarker"
            visible: cell.edge !== NoteTableGrid.NoEdge
            color: Theme.colors.accent
            x: cell.edge === NoteTableGrid.TrailingEdge ? parent.width - 2 : 0
            y: cell.edge === NoteTableGrid.BottomEdge ? parent.height - 2 : 0
            width: (cell.edge === NoteTableGrid.LeadingEdge || cell.edge === NoteTableGrid.TrailingEdge) ? 2 : parent.width
            height: (cell.edge === NoteTableGrid.TopEdge || cell.edge === NoteTableGrid.BottomEdge) ? 2 : parent.height
        }

        HoverHandler {
            onHoveredChanged: hovered ? tableGrid.setHoveredCell(cell.row, cell.column) : tableGrid.clearHoveredCell(cell.row, cell.column)
        }
    }

    component Grip: Item {
        id: grip
        required property bool isRow
        required property int line
        readonly property int tone: (tableGrid.revision < 0 ? 0 : tableGrid.gripTone(isRow, line))
        readonly property bool dragged: drag.active

        objectName: isRow ? "rowGrip" : "columnGrip"
        width: isRow ? 22 : 36
        height: isRow ? 28 : 22
        opacity: (tableGrid.revision >= 0 && tableGrid.gripShown(isRow, line)) ? 1 : 0
        Accessible.role: Accessible.Button
        Accessible.name: (isRow ? "Row " : "Column ") + (line + 1)
        Accessible.selected: (tableGrid.revision < 0 ? 0 : tableGrid.lineSelected(isRow, line))
        Accessible.onPressAction: tableGrid.toggleLine(isRow, line)
        ToolTip.text: isRow ? "Click for row tools, drag to reorder" : "Click for column tools, drag to reorder"
        ToolTip.visible: hover.hovered && !drag.active
        ToolTip.delay: 600

        Rectangle {
            anchors.centerIn: parent
            width: grip.isRow ? 4 : 16
            height: grip.isRow ? 16 : 4
            radius: 2
            color: grip.tone === 2 ? Theme.colors.accent : (grip.tone === 1 ? Theme.colors.textSecondary : Theme.colors.textTertiary)
        }
        HoverHandler {
            id: hover
            cursorShape: grip.dragged ? Qt.ClosedHandCursor : Qt.OpenHandCursor
            onHoveredChanged: hovered ? tableGrid.setHoveredHandle(grip.isRow, grip.line) : tableGrid.clearHoveredHandle(grip.isRow, grip.line)
        }
        // Exclusive on press, so a grip under the toolbar's own never gets the same click.
        TapHandler {
            acceptedButtons: Qt.LeftButton
            gesturePolicy: TapHandler.ReleaseWithinBounds
            onTapped: tableGrid.toggleLine(grip.isRow, grip.line)
        }
        TapHandler {
            acceptedButtons: Qt.RightButton
            gesturePolicy: TapHandler.ReleaseWithinBounds
            onTapped: gripMenu.openFor(grip.isRow, grip.line)
        }
        DragHandler {
            id: drag
            target: null
            dragThreshold: 3
            xAxis.enabled: !grip.isRow
            yAxis.enabled: grip.isRow
            onTranslationChanged: if (active) tableGrid.dragChanged(grip.isRow, grip.line, grip.isRow ? translation.y : translation.x)
            // A cancelled grab ends like a release.
            onActiveChanged: if (!active) tableGrid.endHandleDrag()
        }
    }

    component LineToolbar: Item {
        id: bar
        required property bool isRow
        required property int line

        implicitWidth: box.implicitWidth + 6
        implicitHeight: box.implicitHeight + 6
        width: implicitWidth
        height: implicitHeight

        ShadowRect {
            anchors.fill: parent
            shape: ShadowRect.Capsule
            blur: 6
            offsetY: 2
            color: Qt.rgba(0, 0, 0, 0.18)
        }
        Rectangle {
            anchors.fill: parent
            radius: Math.min(width, height) / 2
            color: Theme.colors.background
        }
        Rectangle {
            anchors.fill: parent
            radius: Math.min(width, height) / 2
            color: Theme.colors.surfaceElevated
            border.color: Theme.colors.separator
            border.width: Theme.metrics.borderWidth
        }
        Grid {
            id: box
            x: 3
            y: 3
            columns: bar.isRow ? 1 : 5
            spacing: 1
            horizontalItemAlignment: Grid.AlignHCenter
            verticalItemAlignment: Grid.AlignVCenter
            ToolbarAction {
                tableAction: bar.isRow ? 0 : 5
            }
            Grip {
                isRow: bar.isRow
                line: bar.line
            }
            ToolbarAction {
                tableAction: bar.isRow ? 1 : 6
            }
            Item {
                width: bar.isRow ? 14 : 5
                height: bar.isRow ? 5 : 14
                Rectangle {
                    anchors.centerIn: parent
                    width: bar.isRow ? 14 : 1
                    height: bar.isRow ? 1 : 14
                    color: Theme.colors.separator
                }
            }
            ToolbarAction {
                tableAction: bar.isRow ? 4 : 9
            }
        }
    }

    component ToolbarAction: NoteTableActionButton {
        id: actionButton
        required property int tableAction
        objectName: "toolbarAction" + tableAction
        symbol: tableGrid.actionSymbol(tableAction)
        text: tableGrid.actionTitle(tableAction)
        isDestructive: tableGrid.actionIsDestructive(tableAction)
        diameter: 22
        enabled: (tableGrid.revision < 0 ? 0 : tableGrid.isActionEnabledHere(tableAction))
        onHoveredChanged: hovered ? tableGrid.setPreviewAction(tableAction) : tableGrid.clearPreviewAction(tableAction)
        onClicked: tableGrid.performFromToolbar(tableAction)
    }

    component EdgeButton: PlainHandButton {
        id: edge
        property string help
        opacity: tableGrid.showsControls ? 1 : 0
        ToolTip.text: help
        ToolTip.visible: hovered
        ToolTip.delay: 600
        Accessible.name: help
        contentItem: Rectangle {
            implicitWidth: Theme.metrics.rowHeight * 0.8
            implicitHeight: Theme.metrics.rowHeight * 0.8
            radius: Theme.metrics.cornerRadiusSmall
            color: Theme.colors.surfaceMuted
            Symbol {
                anchors.centerIn: parent
                name: "plus"
                pointSize: 10
                color: Theme.colors.textSecondary
            }
        }
    }
}
