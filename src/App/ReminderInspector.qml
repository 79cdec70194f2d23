import QtQuick
import Vantle.ReminderInspector

// The detail column's reminder inspector over the installed services and
// navigation; the column hands it the selected reminder's key and keeps it
// while the selection moves to another reminder.
ReminderInspectorView {
    id: root

    property string itemKey

    inspector: ReminderInspectorModel {
        reminderID: root.itemKey
    }
}
