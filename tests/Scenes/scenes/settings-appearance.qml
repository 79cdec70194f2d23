import QtQuick
import Vantle.Design
import Vantle.Settings

// The Appearance section with the defaults: System, Indigo, Standard and Standard, every decoration on.
Item {
    id: root
    implicitWidth: 720
    implicitHeight: 1000

    CanvasBackground {
        anchors.fill: parent
    }
    Item {
        x: 24
        y: 24
        width: root.width - 48
        AppearanceSettingsView {
            id: page
            width: parent.width
        }
    }
}
