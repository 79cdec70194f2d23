pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming
import Vantle.RemindersCalendar

// One day of the month: its number (today on the accent tile), as many
// chips as the height holds and "+N more" (or "+N" where that does not fit)
// opening the day's popover of all its reminders.
Rectangle {
    id: root

    required property RemindersCalendarController controller
    // The month body's viewport: the cell's frame for drops stops at its edge.
    property Item viewport
    property string day
    property bool inMonth: true
    property bool showsTime: false

    readonly property real s: Theme.metrics.space(1)
    readonly property real r: Theme.metrics.rowHeight
    readonly property bool isToday: day === controller.today
    // The chips that fit, kept current with the days; a new day reuses them.
    readonly property MonthCellChips chips: MonthCellChips {
        controller: root.controller
        day: root.day
        capacity: root.controller.monthCellCapacity(root.height, root.r, root.s)
    }
    readonly property int total: chips.total
    readonly property int shown: chips.shown
    readonly property int hidden: chips.hidden

    objectName: "monthCell-" + day
    color: inMonth ? Theme.colors.surface : Qt.rgba(Theme.colors.surfaceMuted.r, Theme.colors.surfaceMuted.g, Theme.colors.surfaceMuted.b, 0.5)
    AccessibleHint.role: Accessible.Cell
    AccessibleHint.name: root.controller.accessibleDay(root.day)

    // The day whose frame this cell holds: a cell given another day gives the old one up,
    // or drops there would land on a day it no longer shows. The week's lane and list take
    // the same days: only the layout in use holds a day's frame; a cell of a week the month
    // does not have holds none.
    TrackedFrame {
        tracker: root.controller.tracker
        kind: ReminderDragTracker.Day
        day: root.day
        item: root
        clip: root.viewport
        active: root.controller.range === "month" && root.day !== ""
    }

    MouseArea {
        objectName: "freeSpace"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        onDoubleClicked: root.controller.createUnlessJustDropped(root.day)
    }

    Column {
        anchors.fill: parent
        anchors.margins: root.s
        spacing: root.s

        Item {
            width: parent.width
            height: 0.75 * root.r

            Item {
                id: number
                objectName: "dayNumber"
                width: Math.max(0.75 * root.r, numberText.implicitWidth + 2 * root.s)
                height: 0.75 * root.r

                TodayTileBackground {
                    objectName: "todayTile"
                    anchors.fill: parent
                    visible: root.isToday
                }
                Text {
                    id: numberText
                    anchors.centerIn: parent
                    text: String(Number(root.day.slice(8, 10)))
                    font: Fonts.weighted(Theme.typography.callout, root.isToday ? Font.Bold : Font.Normal)
                    color: root.isToday ? Theme.colors.accent : root.inMonth ? Theme.colors.textPrimary : Theme.colors.textTertiary
                }
            }

            LightTextButton {
                id: overflow
                objectName: "overflowButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: root.hidden >= 1
                readonly property real room: Math.max(0, parent.width - number.width - root.s)
                readonly property string longText: qsTr("+%1 more").arg(root.hidden)
                text: longMetrics.advanceWidth + 2 * root.s <= room ? longText : qsTr("+%1").arg(root.hidden)
                font: Fonts.weighted(Theme.typography.caption, Font.Medium)
                color: Theme.colors.textSecondary
                leftPadding: root.s
                rightPadding: root.s
                accessibleName: qsTr("%1 more").arg(root.hidden)
                onClicked: root.controller.openDayPopover(root.day)

                TextMetrics {
                    id: longMetrics
                    font: overflow.font
                    text: overflow.longText
                }

                // Made for the expanded day only: a popover per cell would make a
                // popup with its background for each of the month's days.
                Repeater {
                    model: root.controller.expandedDay === root.day && overflow.visible ? 1 : 0
                    delegate: RemindersDayPopover {
                        objectName: "dayPopoverAnchor"
                        controller: root.controller
                        day: root.day
                        isOpen: root.controller.expandedDay === root.day && overflow.visible
                    }
                }
            }
        }

        // Chips for the reminders that fit only: a busy day makes a few, not one per reminder.
        Repeater {
            model: root.chips
            delegate: RemindersCalendarChip {
                required property string key
                required property var model
                controller: root.controller
                row: model
                day: root.day
                chipStyle: "line"
                showsTime: root.showsTime
                draggable: true
                width: parent ? parent.width : 0
            }
        }
    }
    // Lit while a dragged reminder would drop on this day; made when a drag first needs it.
    FirstUseSlot {
        anchors.fill: parent
        z: 2
        wanted: root.controller.isDragging
        component: DayDropHighlight {
            anchors.fill: parent
            isTargeted: root.controller.gridRevision >= 0 && root.controller.isDropTarget(root.day)
        }
    }
}
