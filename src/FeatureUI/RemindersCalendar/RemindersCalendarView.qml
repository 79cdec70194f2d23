pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming
import Vantle.RemindersCalendar

// The reminders laid out on a week or a month under the period bar. The
// page hands in its host; everything the user changes leaves through it.
// The grid's gaps show the separator fill behind it as hairlines, and its
// corners are rounded by a layer mask. One passive point handler on the
// whole view follows every drag (its grab outlives a chip a page flip
// destroys) and hands the pointer to the drag logic.
Item {
    id: root

    property alias host: calendarController.host
    readonly property alias controller: calendarController
    // The week's hour grid, below the all-day lane.
    property Component hourGridComponent
    // The time gutter left of the week's day columns, kept free by the header
    // and filled by the lane's "All Day": the theme's spacing steps 7 and 1,
    // widened where those steps are too small for the label on one line.
    readonly property real gridGutterWidth: Math.max(Theme.metrics.space(7) + Theme.metrics.space(1),
        Math.ceil(allDayMetrics.advanceWidth) + 2 * Theme.metrics.space(2))

    // The pointer of a drag in the calendar's coordinates, and its end.
    signal dragPointerMoved(real x, real y)
    signal dragPointerReleased()

    objectName: "remindersCalendar"
    clip: true

    RemindersCalendarController {
        id: calendarController
    }

    Component.onCompleted: {
        calendarController.tracker.root = root;
        calendarController.tracker.bounds = Qt.size(width, height);
        if (visible)
            calendarController.appeared();
    }
    Component.onDestruction: calendarController.disappeared()
    onVisibleChanged: visible ? calendarController.appeared() : calendarController.disappeared()
    onWidthChanged: calendarController.tracker.bounds = Qt.size(width, height)
    onHeightChanged: calendarController.tracker.bounds = Qt.size(width, height)

    TextMetrics {
        id: allDayMetrics
        font: Theme.typography.caption
        text: qsTr("All Day")
    }

    PointHandler {
        id: follower
        grabPermissions: PointerHandler.ApprovesTakeOverByAnything
        onPointChanged: if (active) root.dragPointerMoved(point.position.x, point.position.y)
        onActiveChanged: if (!active) root.dragPointerReleased()
    }

    RemindersPeriodBar {
        id: bar
        width: root.width
        controller: calendarController
    }

    Item {
        id: gridArea
        objectName: "calendarGridArea"
        x: Theme.metrics.space(3)
        y: bar.height
        width: root.width - 2 * Theme.metrics.space(3)
        height: root.height - bar.height - Theme.metrics.space(3)
        layer.enabled: true
        layer.effect: MaskEffect {
            maskSource: Rectangle {
                width: gridArea.width
                height: gridArea.height
                radius: Theme.metrics.cornerRadiusMedium
            }
        }

        Rectangle {
            anchors.fill: parent
            color: Theme.colors.separator
        }

        RemindersMonthGrid {
            anchors.fill: parent
            visible: calendarController.range === "month"
            controller: calendarController
        }

        Column {
            id: week
            anchors.fill: parent
            visible: calendarController.range === "week"
            RemindersWeekHeader {
                id: header
                width: week.width
                controller: calendarController
                gutterWidth: root.gridGutterWidth
            }
            RemindersWeekList {
                objectName: "weekList"
                visible: !calendarController.showsTimeSlots
                width: week.width
                height: visible ? week.height - header.height : 0
                controller: calendarController
            }
            RemindersAllDayLane {
                id: lane
                visible: calendarController.showsTimeSlots
                width: week.width
                controller: calendarController
                gutterWidth: root.gridGutterWidth
            }
            Rectangle {
                visible: calendarController.showsTimeSlots
                width: week.width
                height: Theme.metrics.borderWidth
                color: Theme.colors.separator
            }
            // Until the hour grid is given, the week's hours stay a plain surface.
            Rectangle {
                objectName: "hourGridSlot"
                visible: calendarController.showsTimeSlots
                width: week.width
                height: Math.max(0, week.height - header.height - lane.height - Theme.metrics.borderWidth)
                color: Theme.colors.surface

                Loader {
                    anchors.fill: parent
                    active: calendarController.showsTimeSlots
                    sourceComponent: root.hourGridComponent
                }
            }
        }
    }
}
