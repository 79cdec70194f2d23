import QtQuick
import Vantle.Design
import Vantle.RemindersCalendar
import Vantle.Scenes.RemindersCalendar

// The reminders calendar (month-narrow) over a recording host, today Wednesday 16 December.
CanvasBackground {
    implicitWidth: 560
    implicitHeight: 700

    RemindersCalendarView {
        anchors.fill: parent
        host: CalendarScene.host
    }
}
