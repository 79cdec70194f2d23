import QtQuick
import Vantle.Design
import Vantle.Calendar
import Vantle.Scenes.Calendar

// The calendar page without calendar access: the access card.
CanvasBackground {
    implicitWidth: 1100
    implicitHeight: 760

    CalendarRootView {
        anchors.fill: parent
        page: CalendarScene.page
    }
}
