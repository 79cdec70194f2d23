import QtQuick
import Vantle.Design
import Vantle.Calendar
import Vantle.Scenes.Calendar

// The week from Wednesday: today is the first day, so the now line has its label.
CanvasBackground {
    implicitWidth: 1100
    implicitHeight: 760

    CalendarRootView {
        anchors.fill: parent
        page: CalendarScene.page
    }
}
