import QtQuick
import Vantle.Theming
import Vantle.Design
import Vantle.Home
import Vantle.Scenes.Home

// Reminder rows: no due, tags with flag and high priority, overdue, completed.
CanvasBackground {
    id: root

    implicitWidth: 520
    implicitHeight: column.implicitHeight + 48

    Column {
        id: column
        x: 24
        y: 24
        width: root.width - 48
        spacing: Theme.metrics.space(2)

        Repeater {
            model: HomeScene.reminderRows
            delegate: HomeReminderRow {
                required property var modelData
                width: column.width
                row: modelData
            }
        }
    }
}
