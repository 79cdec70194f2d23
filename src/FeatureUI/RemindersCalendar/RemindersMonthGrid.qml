pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Theming
import Vantle.RemindersCalendar

// The month body: the weekday row and the weeks, separated by gaps of the
// border width over the calendar's separator fill. Rows share the height
// but never go below room for one chip, and then the weeks scroll.
Column {
    id: root

    required property RemindersCalendarController controller

    readonly property real gap: Theme.metrics.borderWidth
    readonly property real s: Theme.metrics.space(1)
    readonly property real r: Theme.metrics.rowHeight
    readonly property var weeks: controller.monthWeeks
    readonly property int rowCount: Math.max(1, weeks.length)
    readonly property real minimumRowHeight: 3 * s + 0.75 * r + 0.8 * r

    // The weekday row's height as the month is made: a row's own height
    // comes only once it is laid out, and the weeks would first be laid out
    // taller under it (their cells making chips for a height they never keep).
    readonly property real weekdayHeight: Math.round(Math.ceil(weekdayMetrics.height) + 2 * s)

    spacing: gap

    FontMetrics {
        id: weekdayMetrics
        font: Theme.typography.caption
    }

    Row {
        id: weekdays
        width: root.width
        height: root.weekdayHeight
        spacing: root.gap

        Repeater {
            model: root.controller.weekdayTitles
            delegate: Rectangle {
                required property string modelData
                width: (root.width - 6 * root.gap) / 7
                height: root.weekdayHeight
                color: Theme.colors.surfaceMuted

                Text {
                    id: title
                    anchors.centerIn: parent
                    text: parent.modelData
                    font: Theme.typography.caption
                    color: Theme.colors.textSecondary
                }
            }
        }
    }

    Flickable {
        id: body
        objectName: "monthBody"
        width: root.width
        height: root.height - weekdays.height - root.gap
        clip: true
        // Scrolling follows the wheel only: a drag on the grid is a chip's.
        interactive: false
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: width
        contentHeight: weeksColumn.height

        readonly property real rowHeight: Math.max(root.minimumRowHeight, (height - (root.rowCount - 1) * root.gap) / root.rowCount)
        // Rows start on whole pixels (a day number on a fractional pixel row
        // is drawn with its foot cut); the last row takes what the rounding
        // left, so the rows still fill the body exactly.
        readonly property real wholeRowHeight: Math.floor(rowHeight)
        readonly property real lastRowHeight: rowHeight + (root.rowCount - 1) * (rowHeight - wholeRowHeight)
        readonly property real columnWidth: Math.max(0, (width - 6 * root.gap) / 7)
        readonly property bool showsTime: columnWidth >= 132

        WheelHandler {
            acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
            onWheel: event => {
                const step = event.pixelDelta.y !== 0 ? event.pixelDelta.y : event.angleDelta.y / 2;
                body.contentY = Math.max(0, Math.min(body.contentHeight - body.height, body.contentY - step));
            }
        }

        Column {
            id: weeksColumn
            spacing: root.gap

            // Six weeks of seven cells, made once: a new period gives the
            // same cells new days (a month of four or five weeks hides the
            // rest), so a month step only makes the chips the new days show.
            Repeater {
                model: 6
                delegate: Row {
                    id: week
                    required property int index
                    readonly property var days: index < root.weeks.length ? root.weeks[index] : []
                    readonly property real cellHeight: index === root.rowCount - 1 ? body.lastRowHeight : body.wholeRowHeight
                    visible: days.length > 0
                    spacing: root.gap

                    Repeater {
                        model: 7
                        delegate: RemindersMonthCell {
                            required property int index
                            readonly property var cell: index < week.days.length ? week.days[index] : null
                            controller: root.controller
                            viewport: body
                            day: cell ? cell.date : ""
                            inMonth: cell ? cell.inMonth : true
                            width: body.columnWidth
                            height: week.cellHeight
                            showsTime: body.showsTime
                        }
                    }
                }
            }
        }
    }
}
