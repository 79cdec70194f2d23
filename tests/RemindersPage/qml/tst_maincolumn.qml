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
                }
            }
        }

        function test_ghostsAndTheirTransitions() {
            const frame = Fixture.makeFrame(false);
            frame.model.selectSmart("all");
            const column = createTemporaryObject(viewComponent, host, { frame: frame });
            const page = column.page;
            const list = findChild(column, "reminderRows");
            tryVerify(() => findChild(column, "reminderRowItem_a") !== null);
            const a = findChild(column, "reminderRowItem_a");
            tryVerify(() => findChild(column, "reminderRowItem_b") !== null, 1000, "rows: " + page.rows.count);
            const b = findChild(column, "reminderRowItem_b");
            compare(a.opacity, 1);
            verify(!list.add.enabled && !list.remove.enabled && !list.displaced.enabled, "no ghosts, no row animation");

            Fixture.carry(page, "a");
            verify(frame.listFlight.isCarrying);
            compare(a.opacity, 0.35);
            compare(b.opacity, 1);
            verify(list.add.enabled && list.remove.enabled && list.displaced.enabled);
            compare(page.reorder.accepting, false, "no reorder while carrying");
        }
    }
}
