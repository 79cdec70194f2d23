import QtQuick
import Vantle.Design
import Vantle.Settings

// The Notch section with the panel switched off: every row that needs it is disabled.
Item {
    id: root
    implicitWidth: 720
    implicitHeight: 1500

    CanvasBackground {
        anchors.fill: parent
    }
    Item {
        x: 24
        y: 24
        width: root.width - 48
        NotchSettingsView {
            id: page
            width: parent.width
        }
    }
}
