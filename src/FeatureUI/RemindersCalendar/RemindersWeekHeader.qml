pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming
import Vantle.RemindersCalendar

// The week's day titles: abbreviated weekday and day number, today on the
// accent tile; with time slots on, the gutter of the hour labels stays free
// so each title stands over its column.
Rectangle {
    id: root

    required property RemindersCalendarController controller
    // The hour labels' column on the left, as wide as the view says.
    property real gutterWidth: Theme.metrics.space(7) + Theme.metrics.space(1)
    readonly property real dayWidth: (width - (controller.showsTimeSlots ? gutterWidth : 0)) / 7

    color: Theme.colors.surface
    implicitHeight: cells.implicitHeight

    Row {
        id: cells
        x: root.controller.showsTimeSlots ? root.gutterWidth : 0

        Repeater {
            model: root.controller.weekDays
            delegate: Item {
                id: cell
                required property string modelData
                required property int index
                readonly property bool isToday: modelData === root.controller.today
                objectName: "weekHeaderCell-" + modelData
                width: root.dayWidth
                implicitHeight: texts.implicitHeight + 8
                height: implicitHeight
                Accessible.role: Accessible.ColumnHeader
                Accessible.name: root.controller.accessibleDay(modelData)

                TodayTileBackground {
                    objectName: "todayTile"
                    visible: cell.isToday
                    x: Theme.metrics.space(1)
                    y: 2
                    width: parent.width - 2 * Theme.metrics.space(1)
                    height: parent.height - 4
                }
                Row {
                    id: texts
                    anchors.centerIn: parent
                    spacing: Theme.metrics.space(1)

                    Text {
                        id: weekday
                        text: root.controller.weekdayTitles[cell.index] ?? ""
                        font: Fonts.weighted(Theme.typography.callout, cell.isToday ? Font.DemiBold : Font.Normal)
                        color: cell.isToday ? Theme.colors.accent : Theme.colors.textSecondary
                    }
                    Text {
                        anchors.baseline: weekday.baseline
                        text: String(Number(cell.modelData.slice(8, 10)))
                        font: Fonts.weighted(Theme.typography.body, cell.isToday ? Font.Bold : Font.DemiBold)
                        color: cell.isToday ? Theme.colors.accent : Theme.colors.textPrimary
                    }
                }
            }
        }
    }
}
