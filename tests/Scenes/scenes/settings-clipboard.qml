import QtQuick
import Vantle.Design
import Vantle.Settings

// The Clipboard section with two excluded apps, one with a long id, neither installed.
Item {
    id: root
    implicitWidth: 720
    implicitHeight: 520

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
