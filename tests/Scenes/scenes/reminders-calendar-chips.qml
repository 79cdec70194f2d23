pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Theming
import Vantle.Design
import Vantle.RemindersCalendar
import Vantle.Scenes.RemindersCalendarDrag

// Reminder chips in their four styles, one reminder a row: a timed one with
// its own start and a flag (selected), a date-only one, an overdue one, a
// completed one, and a long title in a list whose colour is malformed (the
// accent). Columns: month line with time, lane chip, hour-grid block, week card.
CanvasBackground {
    id: root

    implicitWidth: 860
    implicitHeight: 560

    Column {
        x: 24
        y: 24
        spacing: Theme.metrics.space(3)

        Repeater {
            model: RemindersCalendarDragScene.chipRows

            Row {
                id: row
                required property var modelData
                required property int index
                spacing: Theme.metrics.space(3)

                ReminderChip {
                    width: 200
                    height: Theme.metrics.rowHeight * 0.8
                    look: row.modelData[0]
                    selected: row.index === 0
                }
                ReminderChip {
                    width: 160
                    height: Theme.metrics.rowHeight * 0.8
                    look: row.modelData[1]
                    selected: row.index === 0
                }
                ReminderChip {
                    width: 150
                    height: Theme.metrics.rowHeight * 1.7 * 1.5
                    look: row.modelData[2]
                    selected: row.index === 0
                }
                ReminderChip {
                    width: 240
                    look: row.modelData[3]
                    height: implicitHeight
                    selected: row.index === 0
                }
            }
        }
    }
}
