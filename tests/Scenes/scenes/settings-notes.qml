import QtQuick
import Vantle.Design
import Vantle.Settings

// The Notes section with full access to the notes library.
Item {
    id: root
    implicitWidth: 720
    implicitHeight: 480

    CanvasBackground {
        anchors.fill: parent
    }
    Item {
        x: 24
        y: 24
        width: root.width - 48
        NotesSettingsView {
            id: page
            width: parent.width
        }
    }
}
