import QtQuick
import Vantle.Design
import Vantle.Notes
import Vantle.Scenes.Notes

// The folder menu open over the list: All Folders, the account's section, nested folders, Recently Deleted.
CanvasBackground {
    id: root

    implicitWidth: 1100
    implicitHeight: 760

    NotesPageView {
        id: page
        anchors.fill: parent
        page: NotesScene.page
    }
    Timer {
        interval: 300
        running: true
        onTriggered: {
            const button = root.findChild(page, "folderMenuButton");
            if (button)
                button.clicked();
        }
    }
    function findChild(item, name) {
        if (!item)
            return null;
        if (item.objectName === name)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = root.findChild(item.children[i], name);
            if (found)
                return found;
        }
        return null;
    }
}
