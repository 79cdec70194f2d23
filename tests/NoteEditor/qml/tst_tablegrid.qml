import QtQuick
import QtTest
import Vantle.NoteEditor

Item {
    id: root
    width: 640
    height: 480

    Component {
        id: gridComponent
        NoteTableView {
            id: view
            width: 600
            property var written: []
            onTableEdited: value => {
                written.push(value);
                table = value;
            }
        }
    }

    TestCase {
        name: "NoteTableView"
        when: windowShown

        function makeGrid(rows) {
            const view = createTemporaryObject(gridComponent, root);
            view.table = view.grid.makeTable(rows);
            waitForRendering(view);
            return view;
        }

        function focusCell(view, row, column) {
            view.grid.requestFocus("t" + row + column + Math.random(), row, column);
            tryCompare(view.cellEditor(row, column), "activeFocus", true);
        }

        function test_tabAndReturnMoveAndAppend() {
            const view = makeGrid([["a", "b"], ["c", "d"]]);
            focusCell(view, 0, 0);
            keyClick(Qt.Key_Tab);
            verify(view.cellEditor(0, 1).activeFocus);
            keyClick(Qt.Key_Tab);
            verify(view.cellEditor(1, 0).activeFocus);
            compare(view.cellEditor(1, 0).cursorPosition, 1, "the caret after the cell's text");
            keyClick(Qt.Key_Backtab, Qt.ShiftModifier);
            verify(view.cellEditor(0, 1).activeFocus);
            compare(view.written.length, 0);

            focusCell(view, 1, 1);
            keyClick(Qt.Key_Tab);
            compare(view.written.length, 1);
            compare(view.grid.rowCount, 3);
            tryVerify(() => view.cellEditor(2, 0) && view.cellEditor(2, 0).activeFocus);

            keyClick(Qt.Key_Return);
            compare(view.grid.rowCount, 4);
            tryVerify(() => view.cellEditor(3, 0) && view.cellEditor(3, 0).activeFocus);

            // Typing edits only that cell, once per change, and keeps the caret.
            keyClick(Qt.Key_X);
            compare(view.written.length, 3);
            compare(view.grid.tableRows(view.table)[3][0], "x");
            compare(view.cellEditor(3, 0).cursorPosition, 1);
        }

        function test_gripSelectsAndDeselects() {
            const view = makeGrid([["a", "b"], ["c", "d"], ["e", "f"]]);
            focusCell(view, 0, 1);
            const grip = findGrip(view, "rowGrip", 1);
            verify(grip);
            mouseClick(grip);
            verify(view.grid.hasSelection);
            verify(view.grid.selectionIsRow);
            compare(view.grid.selectionIndex, 1);
            compare(view.grid.activeRow, 1);
            compare(view.grid.activeColumn, 1);
            tryVerify(() => !view.cellEditor(0, 1).activeFocus);
            // The selected row is tinted, the others are not.
            verify(fillOf(view, 1, 0).a > 0);
            compare(fillOf(view, 0, 0).a, 0);

            // Delete on the selected row removes it.
            tryVerify(() => findChild(view, "tableSelectionKeys").activeFocus);
            keyClick(Qt.Key_Delete);
            compare(view.grid.rowCount, 2);
            compare(view.grid.tableRows(view.table)[1][0], "e");

            const again = findGrip(view, "rowGrip", 1);
            mouseClick(again);
            verify(view.grid.hasSelection);
            // The selected row's toolbar carries the grip that deselects it.
            const toolbar = findChild(view, "rowToolbar");
            verify(toolbar.visible);
            mouseClick(findGrip(toolbar, "rowGrip", 1));
            verify(!view.grid.hasSelection);
            compare(view.grid.rowCount, 2);
            tryVerify(() => view.cellEditor(1, 1).activeFocus);
        }

        function test_gripDragReordersRows() {
            const view = makeGrid([["a"], ["b"], ["c"], ["d"]]);
            focusCell(view, 0, 0);
            const grip = findGrip(view, "rowGrip", 1);
            const rowHeight = view.grid.rowHeight(1);
            mousePress(grip, grip.width / 2, grip.height / 2);
            for (let step = 1; step <= 10; ++step)
                mouseMove(grip, grip.width / 2, grip.height / 2 + step * rowHeight * 0.15);
            verify(view.grid.isDragging);
            mouseRelease(grip, grip.width / 2, grip.height / 2 + rowHeight * 1.5);
            verify(!view.grid.isDragging);
            compare(view.grid.tableRows(view.table).map(row => row[0]).join(""), "acdb");
            verify(view.grid.hasSelection);
            compare(view.grid.selectionIndex, 3);
        }

        function test_readOnlyGridHasNoControls() {
            const view = createTemporaryObject(gridComponent, root, { isEditable: false });
            view.table = view.grid.makeTable([["a", "b"]]);
            waitForRendering(view);
            verify(!findGrip(view, "rowGrip", 0));
            compare(view.grid.columnWidth, 300);
            verify(view.cellEditor(0, 0).readOnly);
            view.cellEditor(0, 0).forceActiveFocus();
            keyClick(Qt.Key_Tab);
            compare(view.written.length, 0);
        }

        function fillOf(view, row, column) {
            const editor = view.cellEditor(row, column);
            const cell = editor.parent;
            for (let i = 0; i < cell.children.length; ++i) {
                if (cell.children[i].objectName === "cellFill")
                    return cell.children[i].color;
            }
            return null;
        }

        function findGrip(item, name, line) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i];
                if (child.objectName === name && child.line === line && child.visible && child.isRow !== undefined)
                    return child;
                const found = findGrip(child, name, line);
                if (found)
                    return found;
            }
            return null;
        }
    }
}
