import QtQuick
import Vantle.Design
import Vantle.RemindersCalendar
import Vantle.Scenes.RemindersCalendar

// The reminders calendar (week-list) over a recording host, today Wednesday 16 December.
CanvasBackground {
    implicitWidth: 1000
    implicitHeight: 700

    RemindersCalendarView {
        anchors.fill: parent
        host: CalendarScene.host
    }
}
