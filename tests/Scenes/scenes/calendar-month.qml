import QtQuick
import Vantle.Design
import Vantle.Calendar
import Vantle.Scenes.Calendar

// The month grid of December: a busy day with "+N more", a multi-day
// event, today's disc and the days of the neighbouring months.
CanvasBackground {
    implicitWidth: 1100
    implicitHeight: 760

    CalendarRootView {
        anchors.fill: parent
        page: CalendarScene.page
    }
}
