import QtQuick
import QtTest
import Vantle.RemindersPage
import Vantle.Tests.RemindersPage

// The main column's rows over a loaded frame: a torn-off row waits as a
// ghost, and only while ghosts exist do rows come and go with a spring.
Item {
    id: host
    width: 700
    height: 500

    TestCase {
        name: "RemindersMainColumn"
        when: windowShown

        Component {
            id: viewComponent
            Item {
                id: view
                required property RemindersFrameModel frame
                readonly property RemindersPageModel page: RemindersPageModel {
                    frame: view.frame
                }
                width: 640
                height: 460
                RemindersMainColumn {
                    anchors.fill: parent
                    frame: view.frame
                    page: view.page
                    calendarView: Component {
                        RemindersCalendarPane {
                            page: view.page
                        }
                    }
                }
            }
        }

        function test_ghostsAndTheirTransitions() {
            const frame = Fixture.makeFrame(false);
            frame.model.selectSmart("all");
            const column = createTemporaryObject(viewComponent, host, { frame: frame });
            const page = column.page;
            frame.viewMode = "list";
            const list = findChild(column, "reminderRows");
            tryVerify(() => findChild(column, "reminderRowItem_a") !== null);
            const a = findChild(column, "reminderRowItem_a");
            tryVerify(() => findChild(column, "reminderRowItem_b") !== null, 1000, "rows: " + page.rows.count);
            const b = findChild(column, "reminderRowItem_b");
            compare(a.contentItem.opacity, 1);
            verify(!list.add.enabled && !list.remove.enabled && !list.displaced.enabled, "no ghosts, no row animation");

            Fixture.carry(page, "a");
            verify(frame.listFlight.isCarrying);
            compare(a.contentItem.opacity, 0.35);
            compare(b.contentItem.opacity, 1);
            verify(list.add.enabled && list.remove.enabled && list.displaced.enabled);
            compare(page.reorder.accepting, false, "no reorder while carrying");
        }
    
        // The row's one drag: downwards it reorders, far to the left it tears off.
        function test_rowDragReordersOrTearsOff() {
            const frame = Fixture.makeFrame(false);
            frame.model.selectSmart("all");
            const column = createTemporaryObject(viewComponent, host, { frame: frame });
            const page = column.page;
            frame.viewMode = "list";
            tryVerify(() => findChild(column, "reminderRow_b") !== null);
            waitForRendering(column);
            const first = page.rows.count > 0 ? findChild(column, "reminderRow_a") : null;
            const pitch = first.height + 4;
            mousePress(first, 200, 10);
            for (let i = 1; i <= 8; ++i) {
                mouseMove(first, 200, 10 + i * (pitch + 6) / 8);
                wait(20);
            }
            verify(page.reorder.dragging, "lifted for reordering");
            mouseRelease(first, 200, 10 + pitch + 6);
            verify(!page.reorder.dragging);
            compare(frame.model.sortOption, "manual", "the order became manual");

            const row = findChild(column, "reminderRow_a");
            mousePress(row, 300, 10);
            for (let i = 1; i <= 8; ++i) {
                mouseMove(row, 300 - i * 10, 10);
                wait(20);
            }
            verify(frame.listFlight.isCarrying, "torn off past 56 points");
            verify(!page.reorder.dragging, "the reorder ended at the tear-off");
            mouseRelease(row, 220, 10);
            verify(frame.listFlight.returning, "let go over no list, it flies home");
        }
    
        // The bar shows under its divider for shown multi-selected reminders, in list mode only.
        function test_bulkBarOnlyInListModeWithASelection() {
            const frame = Fixture.makeFrame(false);
            frame.model.selectSmart("all");
            const view = createTemporaryObject(viewComponent, host, { frame: frame });
            frame.viewMode = "list";
            const column = findChild(view, "remindersMainColumn");
            const area = findChild(view, "bulkBarArea");
            verify(!area.visible);
            view.page.handleRowClick("a", Qt.ControlModifier);
            view.page.handleRowClick("b", Qt.ControlModifier);
            verify(area.visible);
            compare(findChild(view, "bulkCount").text, "2 selected");
            const list = findChild(view, "reminderRows");
            verify(list.y + list.height <= area.y, "the rows end above the bar");
            frame.viewMode = "calendar";
            verify(!area.visible);
            frame.viewMode = "list";
            frame.model.selectList("tasks");
            verify(!area.visible, "a selection that leaves the display takes the bar with it");
        }
    
        Component {
            id: chipMenuComponent
            RemindersChipMenu {}
        }

        // Calendar mode puts the calendar in the rows' place; a chip's menu
        // offers Edit, Flag or Unflag, and Delete.
        function test_calendarModeAndTheChipMenu() {
            const frame = Fixture.makeFrame(false);
            frame.model.selectSmart("all");
            const view = createTemporaryObject(viewComponent, host, { frame: frame });
            frame.viewMode = "list";
            const loader = findChild(view, "remindersCalendarSlot");
            verify(!loader.active);
            frame.viewMode = "calendar";
            tryVerify(() => loader.status === Loader.Ready);
            verify(!findChild(view, "reminderRows").visible);
            verify(!findChild(view, "bulkBarArea").visible);
            
            frame.viewMode = "list";
            verify(!loader.active);

            const menu = createTemporaryObject(chipMenuComponent, host, { page: view.page, reminderID: "a" });
            menu.open();
            tryVerify(() => menu.opened);
            compare(menu.itemAt(0).text, "Edit");
            compare(menu.itemAt(1).text, "Flag");
            compare(menu.itemAt(3).text, "Delete");
            menu.close();
        }
    }
}
