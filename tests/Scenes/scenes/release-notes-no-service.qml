import QtQuick
import Vantle.Design
import Vantle.Settings

// The Release Notes section on a build without a release-notes service:
// the card says so and offers no Retry.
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
