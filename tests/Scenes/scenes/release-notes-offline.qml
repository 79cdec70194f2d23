import QtQuick
import Vantle.Design
import Vantle.Settings

// The Release Notes section offline over the last document it downloaded:
// the notice, then the list as it was.
Item {
    id: root
    property alias view: view
    implicitWidth: 720
    implicitHeight: 1400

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
