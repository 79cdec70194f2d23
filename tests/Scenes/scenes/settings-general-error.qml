import QtQuick
import Vantle.Design
import Vantle.Settings

// The General section after a refused launch-at-login change: the reason and the switch back off.
Item {
    id: root
    implicitWidth: 720
    implicitHeight: 1420

    CanvasBackground {
        anchors.fill: parent
    }
    Item {
        x: 24
        y: 24
        width: root.width - 48
        GeneralSettingsView {
            id: page
            width: parent.width
        }
    }
}
