import QtQuick
import QtTest
import Vantle.ReminderBulkBar
import Vantle.ReminderBulkBarTests

Item {
    id: root
    width: 1300
    height: 700

    // The page's part: one Escape shortcut that clears the selection.
    Component {
        id: host
        Item {
            id: page
            property alias bar: bar
            anchors.fill: parent
            Shortcut {
                sequence: "Escape"
                onActivated: BulkBarTest.menus.clearSelection()
            }
            ReminderBulkBar {
                id: bar
                y: 40
                width: page.width
                menus: BulkBarTest.menus
            }
        }
    }

    TestCase {
        id: test
        name: "ReminderBulkBar"
        when: windowShown

        function init() {
            BulkBarTest.reset(2, 3);
        }
        function cleanup() {
            root.width = 1300;
        }

        function makeBar() {
            const page = createTemporaryObject(host, root);
            verify(page);
            waitForRendering(page.bar);
            return page.bar;
        }
        function control(bar, name) {
            const titled = findChild(bar, "bulkControl_" + name);
            return titled && titled.visible ? titled : findChild(bar, "bulkControl_" + name + "_symbol");
        }
        function openMenu(bar, name) {
            const item = control(bar, name);
            mouseClick(item.button);
            tryVerify(() => item.menu.opened);
            // The next click on a row must not count as a double click on the button's.
            wait(Qt.styleHints.mouseDoubleClickInterval + 20);
            return item.menu;
        }
        function menuTitles(menu) {
            const titles = [];
            for (let index = 0; index < menu.count; ++index) {
                const entry = menu.itemAt(index);
                titles.push(entry.text === undefined ? "—" : entry.text);
            }
            return titles;
        }

        function test_namesAndCount() {
            const bar = makeBar();
            compare(findChild(bar, "bulkCount").text, "2 selected");
            compare(bar.Accessible.name, "2 reminders selected");
            BulkBarTest.reset(1, 0);
            compare(findChild(bar, "bulkCount").text, "1 selected");
            compare(bar.Accessible.name, "1 reminders selected");
            compare(findChild(bar, "bulkClear").Accessible.name, "Clear selection");
            compare(control(bar, "parent").button.Accessible.name, "Move into another reminder");
        }

        function test_narrowAndBack() {
            const bar = makeBar();
            verify(findChild(bar, "bulkTitledControls").visible);
            const titledWidth = findChild(bar, "bulkTitledControls").implicitWidth;
            root.width = titledWidth; // less than the count and the clear button need beside it
            tryVerify(() => findChild(bar, "bulkSymbolControls").visible);
            verify(!findChild(bar, "bulkTitledControls").visible);
            compare(findChild(bar, "bulkTitledControls").implicitWidth, titledWidth, "the hidden row keeps measuring");
            const symbolDue = findChild(bar, "bulkControl_due_symbol");
            compare(symbolDue.button.text, "");
            compare(symbolDue.button.Accessible.name, "Due Date");
            const clear = findChild(bar, "bulkClear");
            verify(clear.x + clear.width <= bar.width);
            compare(clear.width, clear.height);
            root.width = 1300;
            tryVerify(() => findChild(bar, "bulkTitledControls").visible);
        }

        function test_escapeClearsUnlessAPopoverIsOpen() {
            const bar = makeBar();
            keyClick(Qt.Key_Escape);
            compare(BulkBarTest.applied, ["clear"]);
            mouseClick(control(bar, "parent").button);
            const popover = control(bar, "parent").popover;
            tryVerify(() => popover.opened);
            keyClick(Qt.Key_Escape);
            tryVerify(() => !popover.opened);
            verify(!bar.showsParentPicker);
            compare(BulkBarTest.applied, ["clear"], "the popover took its Escape");
            mouseClick(findChild(bar, "bulkClear"));
            compare(BulkBarTest.applied, ["clear", "clear"]);
        }

        function test_menuRows_data() {
            return [
                { tag: "due", titles: ["Today", "Tomorrow", "Next Week", "Choose Date\u2026", "—", "Remove Due Date"], pick: 2, applied: "due 2025-06-16" },
                { tag: "list", titles: ["Personal", "Home", "—", "Office", "Work"], pick: 4, applied: "list work" },
                { tag: "flag", titles: ["Flag", "Unflag"], pick: 1, applied: "flagged false" },
                { tag: "status", titles: ["Mark as Completed", "Mark as Not Completed"], pick: 0, applied: "completed true" },
                { tag: "priority", titles: ["High", "Medium", "Low", "None"], pick: 3, applied: "priority 0" },
                { tag: "duration", titles: ["5 min", "10 min", "15 min", "20 min", "30 min", "45 min", "1 hr", "1 hr 30 min", "2 hr", "3 hr", "4 hr", "8 hr"], pick: 7, applied: "estimate 90" },
                { tag: "alerts", titles: ["Add to reminders with a due date", "At time of due date", "5 minutes before", "30 minutes before", "1 hour before", "1 day before", "—", "Remove All Alerts"], pick: 2, applied: "alert -300" }
            ];
        }
        function test_menuRows(data) {
            const bar = makeBar();
            const menu = openMenu(bar, data.tag);
            compare(menuTitles(menu), data.titles);
            // Opening again builds the rows afresh, without doubling them.
            menu.close();
            tryVerify(() => !menu.opened);
            openMenu(bar, data.tag);
            compare(menu.count, data.titles.length);
            mouseClick(menu.itemAt(data.pick));
            tryVerify(() => !menu.opened);
            compare(BulkBarTest.applied, [data.applied]);
        }

        function test_headingsAreInert() {
            const bar = makeBar();
            const menu = openMenu(bar, "list");
            const heading = menu.itemAt(0);
            verify(!heading.enabled);
            compare(heading.opacity, 1);
            mouseClick(heading);
            compare(BulkBarTest.applied, []);
        }

        function test_picker() {
            BulkBarTest.reset(2, 40);
            const bar = makeBar();
            mouseClick(control(bar, "parent").button);
            const popover = control(bar, "parent").popover;
            tryVerify(() => popover.opened && popover.contentItem !== null);
            const picker = popover.contentItem;
            compare(picker.width, 300);
            const field = findChild(picker, "parentSearchField");
            tryVerify(() => field.activeFocus, 2000, "the field has the keys on open");
            const list = findChild(picker, "parentPickerList");
            tryCompare(list, "height", 260);
            keyClick(Qt.Key_Z);
            keyClick(Qt.Key_Z);
            compare(findChild(picker, "parentPickerEmpty").text, "No matches");
            verify(findChild(picker, "parentPickerEmpty").visible);
            keyClick(Qt.Key_Return);
            compare(BulkBarTest.applied, []);
            field.text = "";
            keySequence("g,r,o,c");
            compare(picker.rows.length, 1);
            keyClick(Qt.Key_Return);
            tryVerify(() => !popover.opened);
            compare(BulkBarTest.applied, ["parent r0"]);
        }

        function test_pickerWithoutCandidates() {
            BulkBarTest.reset(2, 0);
            const bar = makeBar();
            mouseClick(control(bar, "parent").button);
            const popover = control(bar, "parent").popover;
            tryVerify(() => popover.opened && popover.contentItem !== null);
            const empty = findChild(popover.contentItem, "parentPickerEmpty");
            compare(empty.text, "No reminder can take subtasks here");
            keyClick(Qt.Key_A);
            compare(empty.text, "No reminder can take subtasks here");
            keyClick(Qt.Key_Return);
            compare(BulkBarTest.applied, []);
        }

        function test_pickedDayAndDismissal() {
            const bar = makeBar();
            let menu = openMenu(bar, "due");
            mouseClick(menu.itemAt(3));
            const popover = control(bar, "due").popover;
            tryVerify(() => popover.opened && popover.contentItem !== null);
            verify(bar.showsDatePicker);
            const picker = findChild(popover.contentItem, "bulkDatePicker");
            verify(!picker.showsSelection);
            compare(popover.contentItem.implicitWidth, 280);
            keyClick(Qt.Key_Escape);
            tryVerify(() => !popover.opened);
            verify(!bar.showsDatePicker);
            compare(BulkBarTest.applied, [], "a dismissal applies nothing");

            menu = openMenu(bar, "due");
            mouseClick(menu.itemAt(3));
            tryVerify(() => popover.opened && popover.contentItem !== null && findChild(popover.contentItem, "dayGrid") !== null);
            const grid = findChild(popover.contentItem, "dayGrid");
            // The picker opens on the month of the menu's moment (June 2025).
            let cell = null;
            for (let index = 0; index < grid.children.length; ++index) {
                const child = grid.children[index];
                if (child.modelData !== undefined && /June 16/.test(child.modelData.accessibleName))
                    cell = child;
            }
            verify(cell, "16 June is shown");
            mouseClick(cell);
            tryVerify(() => !popover.opened);
            compare(BulkBarTest.applied, ["due 2025-06-16"]);
        }
    }
}
