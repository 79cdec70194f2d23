import QtQuick
import Vantle.Design
import Vantle.Calendar
import Vantle.Scenes.Calendar

// Searching: the hits of "planning", one with a date and one without.
CanvasBackground {
    implicitWidth: 980
    implicitHeight: 680

    CalendarRootView {
        anchors.fill: parent
        page: CalendarScene.page
    }
}
