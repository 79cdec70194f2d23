import QtQuick
import Vantle.Design
import Vantle.RemindersPage

// "New Reminder": the reminder editor with the draft the selection suggests.
// No shortcut of its own: Ctrl+N is New Event; the menu's Ctrl+Shift+R asks
// the page for the same draft.
PrimaryButton {
    id: root

    required property RemindersFrameModel frame

    objectName: "newReminderButton"
    text: qsTr("New Reminder")
    symbol: "plus"
    onClicked: root.frame.newReminder()
}
