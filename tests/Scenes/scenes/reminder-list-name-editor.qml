import QtQuick
import Vantle.Theming
import Vantle.Design
import Vantle.Reminders

// The list name editor twice: naming a new list (empty, Create disabled)
// and renaming one with a long name (Rename enabled, the field scrolls).
CanvasBackground {
    id: root

    implicitWidth: 620
    implicitHeight: 200

    Row {
        anchors.centerIn: parent
        spacing: 40

        ReminderListNameEditor {
            title: "New List"
            confirmTitle: "Create"
        }
        ReminderListNameEditor {
            title: "Rename List"
            confirmTitle: "Rename"
            name: "Groceries, errands and everything for the weekend trip"
        }
    }
}
