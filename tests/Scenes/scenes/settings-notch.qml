import QtQuick
import Vantle.Design
import Vantle.Settings

// The Notch section with every setting at its default and Ctrl+Alt+K recorded for the notch.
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
