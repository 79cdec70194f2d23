import QtQuick
import Vantle.Design
import Vantle.Settings

// The Clipboard section with "Add App" open: the apps clips came from, the
// open ones and "Choose App…".
Item {
    id: root
    implicitWidth: 720
    implicitHeight: 760

    CanvasBackground {
        anchors.fill: parent
    }
    Item {
        x: 24
        y: 24
        width: root.width - 48
        ClipboardSettingsView {
            id: page
            width: parent.width
        }
    }
    function find(item, name) {
        if (item.objectName === name)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = find(item.children[i], name);
            if (found)
                return found;
        }
        return null;
    }
    Timer {
        running: true
        interval: 50
        onTriggered: root.find(page, "addAppButton").clicked()
    }
}
