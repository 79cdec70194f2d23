import QtQuick
import QtTest
import Vantle.RemindersPage

// The row view alone: the chevron slot keeps checkboxes aligned, the
// chevron turns with the collapse, the selection fill, and no room for an
// absent priority mark.
Item {
    id: host
    width: 600
    height: 400

    TestCase {
        name: "ReminderRow"
        when: windowShown

        Component {
            id: rowComponent
            ReminderRow {
                width: 560
            }
        }

        function makeRow(values) {
            const base = { reminderID: "r", title: "Buy milk", subtitle: "Groceries \u2022 Today", priority: 0, priorityMark: "" };
            const row = createTemporaryObject(rowComponent, host, { row: Object.assign(base, values) });
            verify(row);
            return row;
        }

        function test_slotChevronFillAndMark() {
            const plain = makeRow({});
            const parent = makeRow({ hasDisclosure: true, isCollapsed: true, isSelected: true, priority: 3, priorityMark: "!!!" });
            waitForRendering(parent);
            const plainBox = findChild(plain, "checkbox");
            const parentBox = findChild(parent, "checkbox");
            compare(plainBox.mapToItem(plain, 0, 0).x, parentBox.mapToItem(parent, 0, 0).x, "checkboxes line up");
            compare(findChild(plain, "leadingSlot").width, 12);
            verify(!findChild(plain, "chevron").visible);

            const chevron = findChild(parent, "chevron");
            verify(chevron.visible);
            compare(chevron.contentItem.children[0].rotation, 0, "collapsed points right");
            compare(parent.disclosureText, "Expand subtasks");
            parent.row = Object.assign({}, parent.row, { isCollapsed: false });
            compare(chevron.contentItem.children[0].rotation, 90, "expanded points down");
            compare(parent.disclosureText, "Collapse subtasks");

            verify(findChild(parent, "selectionFill").visible);
            verify(!findChild(plain, "selectionFill").visible);
            compare(findChild(parent, "priorityMark").text, "!!!");
            compare(findChild(plain, "priorityMark").width, 0, "no mark, no space for one");

            let toggles = 0;
            parent.toggleDisclosure.connect(() => ++toggles);
            mouseClick(chevron);
            compare(toggles, 1);
        }
    }
}
