import QtQuick
import Vantle.Design
import Vantle.Settings

// The Clipboard section with no app excluded.
Item {
    id: root
    implicitWidth: 720
    implicitHeight: 420

    CanvasBackground {
        anchors.fill: parent
    }
    Item {
        x: 24
        y: 24
        width: root.width - 48
        ClipboardSettingsView {
            id: page
            width: parent.width
        }
    }
}
