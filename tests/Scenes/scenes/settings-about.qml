import QtQuick
import Vantle.Design
import Vantle.Settings

// The About section: brand mark, version 2.1 (340) and the release notes row.
Item {
    id: root
    implicitWidth: 720
    implicitHeight: 760

    CanvasBackground {
        anchors.fill: parent
    }
    Item {
        x: 24
        y: 24
        width: root.width - 48
        AboutSettingsView {
            id: page
            width: parent.width
        }
    }
}
