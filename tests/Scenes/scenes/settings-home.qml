import QtQuick
import Vantle.Design
import Vantle.Settings

// The Home section on its default, Today.
Item {
    id: root
    implicitWidth: 720
    implicitHeight: 260

    CanvasBackground {
        anchors.fill: parent
    }
    Item {
        x: 24
        y: 24
        width: root.width - 48
        HomeSettingsView {
            id: page
            width: parent.width
        }
    }
}
