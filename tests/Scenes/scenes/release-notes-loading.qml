import QtQuick
import Vantle.Design
import Vantle.Settings

// The Release Notes section with nothing cached while the first refresh runs.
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
