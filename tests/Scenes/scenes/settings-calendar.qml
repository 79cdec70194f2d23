import QtQuick
import Vantle.Design
import Vantle.Settings

// The Calendar section with full access: weeks from Monday, a 10-minute alert.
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
        CalendarSettingsView {
            id: page
            width: parent.width
        }
    }
}
