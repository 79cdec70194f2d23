import QtQuick
import Vantle.RemindersCalendar
import Vantle.RemindersPage

// Calendar mode's body: the page's reminders on a week or month, with Space
// and Return acting on the selected reminder and otherwise passing on.
RemindersCalendarView {
    id: root

    property RemindersPageModel page: null

    host: root.page ? root.page.calendarHost : null
    focus: true
    Keys.onPressed: event => {
        if (!root.page || event.modifiers !== Qt.NoModifier)
            return;
        if (event.key === Qt.Key_Space)
            event.accepted = root.page.handleCalendarSpace();
        else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
            event.accepted = root.page.handleCalendarReturn();
    }
}
