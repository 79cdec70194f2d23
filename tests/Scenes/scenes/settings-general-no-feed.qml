import QtQuick
import Vantle.Design
import Vantle.Settings

// The General section of a build without an update feed: both update switches off and disabled.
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
