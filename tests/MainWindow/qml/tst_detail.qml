import QtQuick
import QtTest
import Vantle.MainWindow
import Vantle.MainWindowTests
import Vantle.Theming

Item {
    id: root
    width: 900
    height: 700

    property int inspectorsBuilt: 0

    component TestInspector: Rectangle {
        property string itemKey
        property string presentation
        implicitHeight: 200
        Component.onCompleted: root.inspectorsBuilt += 1
    }
    Component {
        id: eventInspector
        TestInspector {}
    }
    Component {
        id: reminderInspector
        TestInspector {}
    }
    Component {
        id: noteInspector
        TestInspector {}
    }

    ItemDetailColumn {
        id: column
        height: 600
        eventInspector: eventInspector
        reminderInspector: reminderInspector
        noteInspector: noteInspector
    }

    // A reorderable list of three rows.
    property var order: ["a", "b", "c"]
    property var commits: []
    SidebarReorderModel {
        id: listReorder
    }
    Column {
        id: list
        x: 500
        y: 50
        width: 200
        Repeater {
            model: root.order
            delegate: SidebarReorderRow {
                id: reorderRow
                required property var modelData
                required property int index
                objectName: "reorderRow_" + modelData
                reorder: listReorder
                section: "lists"
                itemID: modelData
                rowIndex: index
                rowCount: root.order.length
                width: list.width
                height: 30
                pitch: 30
                onCommitted: newIndex => root.commits = root.commits.concat([[reorderRow.modelData, newIndex]])

                Rectangle {
                    anchors.fill: parent
                    color: "transparent"
                    border.color: "gray"
                }
            }
        }
    }

    TestCase {
        name: "DetailColumnAndReorder"
        when: windowShown

        function init() {
            ShellTest.reset();
            root.commits = [];
            wait(0);
        }

        function test_emptySelectionShowsTheCard() {
            const card = findChild(column, "detailEmptyCard");
            verify(card.visible);
            compare(card.y, 0);
            compare(column.width, Theme.layout.detailColumnWidth);
            column.preferredWidth = 400;
            compare(column.width, 400);
            column.preferredWidth = null;
        }

        function test_inspectorsFollowTheSelection() {
            ShellTest.select("reminder", "r-a");
            const first = column.inspector;
            compare(first.itemKey, "r-a");
            ShellTest.select("reminder", "r-b");
            // Same kind: the same inspector gets the new identifier.
            verify(column.inspector === first);
            compare(first.itemKey, "r-b");
            ShellTest.select("event", "e-1");
            verify(column.inspector !== first);
            compare(column.inspector.presentation, "column");
            // Notes: a new note builds a new inspector.
            ShellTest.select("note", "n-1");
            const noteA = column.inspector;
            ShellTest.select("note", "n-2");
            verify(column.inspector !== noteA);
            compare(column.inspector.itemKey, "n-2");
            verify(!findChild(column, "detailEmptyCard").visible);
        }

        function test_dragReordersOnceOnRelease() {
            const rowA = findChild(list, "reorderRow_a");
            mousePress(rowA, 100, 15);
            for (let dy = 5; dy <= 50; dy += 5)
                mouseMove(rowA, 100, 15 + dy);
            verify(listReorder.active);
            compare(listReorder.target, 2); // 50 / 30 rounds to 2
            verify(rowA.dragged);
            compare(findChild(list, "reorderRow_b").targetOffset, -30);
            compare(rowA.z, 1);
            mouseRelease(rowA, 100, 65);
            verify(!listReorder.active);
            compare(root.commits, [["a", 2]]);

            // Released where it started: nothing committed.
            root.commits = [];
            const rowB = findChild(list, "reorderRow_b");
            mousePress(rowB, 100, 15);
            mouseMove(rowB, 100, 25);
            mouseMove(rowB, 100, 20);
            mouseRelease(rowB, 100, 20);
            compare(root.commits, []);
        }
    }
}
