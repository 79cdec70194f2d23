import QtQuick
import QtQuick.Controls
import QtTest
import Vantle.Design
import Vantle.Theming

// The shared effects: the context-menu highlight and the all-day lane's
// resize handle.
Item {
    id: root
    width: 600
    height: 500

    Column {
        id: rows
        width: 300

        Repeater {
            id: repeater
            model: 2
            delegate: ContextMenuArea {
                id: row
                required property int index
                objectName: "row" + index
                width: 300
                height: 40
                property int leftClicks: 0
                menu: Menu {
                    MenuItem { text: "Select" }
                }
                TapHandler {
                    onTapped: row.leftClicks += 1
                }
            }
        }
    }

    Component {
        id: doomedRow
        ContextMenuArea {
            width: 300
            height: 40
            menu: Menu { MenuItem { text: "Delete" } }
        }
    }

    Item {
        id: lane
        y: 200
        width: 400
        height: handle.dragging ? Math.max(28, Math.min(124, handle.dragHeight)) : 52

        AllDayLaneResizeHandle {
            id: handle
            laneHeight: lane.height
            help: "Drag to resize All Day (1–5 rows)"
            property var log: []
            onEnded: log.push(["ended", dragging, dragHeight, startHeight])
        }
    }


    TestCase {
        name: "Effects"
        when: windowShown

        function row(index) { return findChild(rows, "row" + index); }
        function lit(index) { return findChild(row(index), "contextMenuTargetHighlight").visible; }
        function closeMenus() {
            for (let i = 0; i < 2; ++i)
                row(i).menu.close();
            tryVerify(() => !row(0).menuOpen && !row(1).menuOpen);
        }

        function test_rightPressLightsOnlyThatRow() {
            mousePress(row(1), 150, 20, Qt.RightButton, Qt.ShiftModifier);
            mouseRelease(row(1), 150, 20, Qt.RightButton, Qt.ShiftModifier);
            tryVerify(() => row(1).menu.visible);
            verify(lit(1));
            verify(!lit(0), "the other row stays as it was");
            const mark = findChild(row(1), "contextMenuTargetHighlight");
            compare(mark.border.width, 2);
            compare(mark.border.color, Theme.colors.accent);
            compare(mark.radius, Theme.metrics.cornerRadiusMedium);
            compare(mark.enabled, false);
            row(1).menu.close();
            tryVerify(() => !lit(1));
        }

        function test_keysOpenAtTheCentreAndLeftClicksDoNothing() {
            row(0).forceActiveFocus();
            keyClick(Qt.Key_Menu);
            tryVerify(() => row(0).menu.visible);
            verify(lit(0));
            closeMenus();
            row(0).forceActiveFocus();
            keyClick(Qt.Key_F10, Qt.ShiftModifier);
            tryVerify(() => row(0).menu.visible);
            verify(lit(0));
            closeMenus();
            row(0).forceActiveFocus();
            keyClick(Qt.Key_F10);
            verify(!row(0).menu.visible, "F10 alone");

            // On Linux Ctrl-click selects: it reaches the row and opens nothing.
            const before = row(0).leftClicks;
            mouseClick(row(0), 100, 20, Qt.LeftButton, Qt.ControlModifier);
            mouseClick(row(0), 100, 20);
            compare(row(0).leftClicks, before + 2);
            verify(!row(0).menu.visible && !lit(0));
        }

        function test_aRowWithoutAMenuOrGoneWithItsMenuOpen() {
            const bare = doomedRow.createObject(root, { y: 100, menu: null });
            mouseClick(bare, 100, 20, Qt.RightButton);
            verify(!bare.menuOpen, "no menu, no light");
            bare.destroy();

            const doomed = doomedRow.createObject(root, { y: 100 });
            mouseClick(doomed, 100, 20, Qt.RightButton);
            tryVerify(() => doomed.menuOpen);
            doomed.destroy();
            wait(50);
            verify(!row(0).menuOpen && !row(1).menuOpen);
        }

        function test_laneHandle() {
            compare(handle.height, 8);
            compare(handle.width, lane.width);
            const top = handle.mapToItem(lane, 0, 0);
            compare(top.y, lane.height - 4, "4 inside the lane, 4 below");
            compare(handle.Accessible.ignored, true);
            verify(!handle.dragging);

            // Down 30 from 52: 82 whatever the lane shows meanwhile.
            const at = handle.mapToItem(root, handle.width / 2, 4);
            mousePress(root, at.x, at.y);
            for (let step = 1; step <= 6; ++step)
                mouseMove(root, at.x, at.y + 5 * step);
            verify(handle.dragging);
            compare(handle.startHeight, 52);
            compare(handle.dragHeight, 82);
            mouseRelease(root, at.x, at.y + 30);
            compare(handle.log.length, 1);
            compare(handle.log[0], ["ended", true, 82, 52], "ended while the drag still holds");
            verify(!handle.dragging);
            compare(handle.startHeight, -1);

            // Far up: unclamped, the lane clamps it.
            handle.log = [];
            const again = handle.mapToItem(root, handle.width / 2, 4);
            mousePress(root, again.x, again.y);
            for (let step = 1; step <= 5; ++step)
                mouseMove(root, again.x, again.y - 20 * step);
            compare(handle.dragHeight, -48);
            compare(lane.height, 28);
            mouseRelease(root, again.x, again.y - 100);
            compare(handle.log[0][2], -48);
        }
    }
}
