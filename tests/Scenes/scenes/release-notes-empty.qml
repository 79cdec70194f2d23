import QtQuick
import Vantle.Design
import Vantle.Settings

// The Release Notes section when the service lists no release yet.
Item {
    id: root
    property alias view: view
    implicitWidth: 720
    implicitHeight: 300

    CanvasBackground {
        anchors.fill: parent
    }
    Item {
        x: 24
        y: 24
        width: root.width - 48
        ReleaseNotesSettingsView {
            id: view
            width: parent.width
        }
    }
}
