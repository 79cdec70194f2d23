import QtQuick
import Vantle.Design
import Vantle.Settings

// The Release Notes section while its refresh brings the current document:
// the update card for the next release, the filter bar and search, and a
// card per release with "Current" on the running version.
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
