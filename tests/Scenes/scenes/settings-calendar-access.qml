import QtQuick
import Vantle.Design
import Vantle.Settings

// The Calendar section without calendar access: the notice stands in for the default calendar.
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
