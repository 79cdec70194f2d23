import QtQuick
import Vantle.Design
import Vantle.MainWindow
import Vantle.RemindersPage
import Vantle.Scenes.RemindersPage

// The reminders page (reminders-row-menu): the context menu of Send weekly
// report open, its row lit; Call the landlord is the single selection.
CanvasBackground {
    id: root
    implicitWidth: 1240
    implicitHeight: 720

    RemindersRootView {
        anchors.fill: parent
        frame: RemindersPageScene.frame
        page: RemindersPageScene.page
        detailColumn: Component {
            ItemDetailColumn {}
        }
    }

    function find(item: Item, name: string): Item {
        if (item.objectName === name)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = root.find(item.children[i], name);
            if (found !== null)
                return found;
        }
        return null;
    }
    // Once the rows are made.
    Timer {
        interval: 50
        running: true
        onTriggered: {
            const column = root.find(root, "remindersMainColumn") as RemindersMainColumn;
            const row = root.find(root, "reminderRow_report");
            column.openRowMenu(row, "report", 220, row.height - 8);
        }
    }
}
