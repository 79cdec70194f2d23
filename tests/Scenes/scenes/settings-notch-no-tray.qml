import QtQuick
import Vantle.Design
import Vantle.Settings

// The top of the Notch section on a desktop that shows no tray icons: the panel switch names the launcher, not the tray.
Item {
    id: root
    implicitWidth: 720
    implicitHeight: 420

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
