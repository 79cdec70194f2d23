import QtQuick
import Vantle.Design
import Vantle.Calendar
import Vantle.Scenes.Calendar

// The week grid: overlapping blocks, the all-day lanes with a birthday
// today, a selected block, attendees and a join chip, and the now line.
CanvasBackground {
    implicitWidth: 1100
    implicitHeight: 760

    CalendarRootView {
        anchors.fill: parent
        page: CalendarScene.page
    }
}
