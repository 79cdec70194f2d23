import QtQuick
import Vantle.Design
import Vantle.RemindersPage
import Vantle.Scenes.RemindersPage

// The reminders page (reminders-list-options-completed): the Completed view, Show Completed disabled and always shown, "Show older than 90 days" under the rows.
CanvasBackground {
    id: canvas
    implicitWidth: 1000
    implicitHeight: 640

    RemindersRootView {
        id: page
        anchors.fill: parent
        frame: RemindersPageScene.frame
        page: RemindersPageScene.page
    }

    function find(item: Item, name: string): Item {
        if (item.objectName === name)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = canvas.find(item.children[i], name);
            if (found)
                return found;
        }
        return null;
    }

    Timer {
        interval: 50
        running: true
        onTriggered: {
            const header = canvas.find(page, "remindersMainHeader") as RemindersMainHeader;
            if (header)
                header.showListOptions = true;
        }
    }
}
