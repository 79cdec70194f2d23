import QtQuick
import Vantle.Design
import Vantle.Settings

// The Focus section with Comet & Fireworks chosen.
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
        FocusSettingsView {
            id: page
            width: parent.width
        }
    }
}
