import QtQuick
import Vantle.Design
import Vantle.RemindersCalendar
import Vantle.Scenes.RemindersCalendar

// The reminders calendar (month-popover) over a recording host, today Wednesday 16 December.
CanvasBackground {
    implicitWidth: 1000
    implicitHeight: 700

    RemindersCalendarView {
        id: view
        anchors.fill: parent
        host: CalendarScene.host
    }
    // Opened once the grid is laid out, as a click would.
    Timer {
        interval: 30
        running: true
        onTriggered: view.controller.openDayPopover("2026-12-16")
    }
}
