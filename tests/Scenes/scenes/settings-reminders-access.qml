import QtQuick
import Vantle.Design
import Vantle.Settings

// The Reminders section with write-only access: the notice instead of the default list.
Item {
    id: root
    implicitWidth: 720
    implicitHeight: 520

    CanvasBackground {
        anchors.fill: parent
    }
    Item {
        x: 24
        y: 24
        width: root.width - 48
        RemindersSettingsView {
            id: page
            width: parent.width
        }
    }
}
