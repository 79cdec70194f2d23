import QtQuick
import Vantle.Design
import Vantle.Settings

// The Calendar section with the working day's Start menu open on 9 AM.
Item {
    id: root
    implicitWidth: 720
    implicitHeight: 900

    CanvasBackground {
        anchors.fill: parent
    }
    Item {
        x: 24
        y: 24
        width: root.width - 48
        CalendarSettingsView {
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
        onTriggered: root.find(page, "workdayStartMenu").popup.open()
    }
}
