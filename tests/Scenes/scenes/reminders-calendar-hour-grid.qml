import QtQuick
import Vantle.Design
import Vantle.RemindersCalendar
import Vantle.Scenes.RemindersCalendar

// The week's hour grid, today Wednesday 16 December at 10:00: the now line
// through today's column, three overlapping blocks side by side on
// Wednesday afternoon, a long block on Tuesday, a ten-minute one on
// Thursday (drawn half an hour high) and the short half-hour blocks.
CanvasBackground {
    implicitWidth: 1100
    implicitHeight: 820

    RemindersCalendarView {
        anchors.fill: parent
        host: CalendarScene.host
    }
}
