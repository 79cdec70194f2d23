pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming
import Vantle.RemindersCalendar

// The reminders laid out on a week or a month under the period bar. The
// page hands in its host; everything the user changes leaves through it.
// The grid's gaps show the separator fill behind it as hairlines, and its
// corners are rounded by a layer mask. One passive point handler on the
// whole view follows every drag and block move (its grab outlives a chip
// or block a page flip destroys) and hands the pointer to the drag logic.
Item {
    id: root

    property alias host: calendarController.host
    readonly property alias controller: calendarController
    readonly property alias dayDrag: dayDrag

    // The week's gutter of hour labels: wide enough for "All Day" in its
    // caption type with a step to spare on the left.
    readonly property real gutterWidth: Math.max(Theme.metrics.space(7) + Theme.metrics.space(1),
        Math.ceil(allDayMetrics.advanceWidth) + Theme.metrics.space(2) + Theme.metrics.space(1))

    // The pointer of a drag in the calendar's coordinates, and its end.
    signal dragPointerMoved(real x, real y)
    signal dragPointerReleased()

    objectName: "remindersCalendar"
    clip: true

    TextMetrics {
        id: allDayMetrics
        font: Theme.typography.caption
        text: qsTr("All Day")
    }
    RemindersCalendarController {
        id: calendarController
        microAnimations: Theme.motion.enableMicroAnimations
        onPickUpRequested: (id, style, flag, frame, point) => dayDrag.beginDrag(id, style, flag, frame, point)
    }
    ReminderDayDrag {
        id: dayDrag
        controller: calendarController
        rowHeight: Theme.metrics.rowHeight
        space1: Theme.metrics.space(1)
        microAnimations: Theme.motion.enableMicroAnimations
        volume: Theme.sounds.volume
    }
    ReminderChipLooks {
        id: cardLooks
        controller: calendarController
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

    // Escape belongs to a drag, a move or a resize only while one runs; the page's own is off then.
    Shortcut {
        sequence: "Escape"
        enabled: calendarController.isDragging || calendarController.isGridMoving || calendarController.isResizing
        onActivated: {
            dayDrag.cancelDrag();
            dayDrag.cancelGridMove();
            Transaction.animate(Theme.motion.quick, () => dayDrag.cancelResize());
        }
    }
    Connections {
        target: root.Window.window
        function onActiveChanged() {
            if (root.Window.window && !root.Window.window.active) {
                dayDrag.cancelDrag();
                dayDrag.cancelGridMove();
                dayDrag.cancelResize();
            }
        }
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
        // On whole pixels, as the month's rows: text on a fractional pixel row loses its foot.
        y: Math.round(bar.height)
        width: root.width - 2 * Theme.metrics.space(3)
        height: root.height - y - Theme.metrics.space(3)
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

        // Only the range on show is made: the other one's cells, columns and
        // chips would otherwise be made, kept current and remade at every
        // period step while hidden.
        property Item body: null
        Repeater {
            model: calendarController.range === "month" ? 1 : 0
            onItemAdded: (index, item) => gridArea.body = item
            onItemRemoved: (index, item) => {
                if (gridArea.body === item)
                    gridArea.body = null;
            }
            delegate: RemindersMonthGrid {
                width: gridArea.width
                height: gridArea.height
                controller: calendarController
            }
        }
        Repeater {
            model: calendarController.range === "week" ? 1 : 0
            onItemAdded: (index, item) => gridArea.body = item
            onItemRemoved: (index, item) => {
                if (gridArea.body === item)
                    gridArea.body = null;
            }
            delegate: Column {
                id: week
                width: gridArea.width
                height: gridArea.height
                RemindersWeekHeader {
                    id: header
                    width: week.width
                    gutterWidth: root.gutterWidth
                    controller: calendarController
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
                    gutterWidth: root.gutterWidth
                    controller: calendarController
                }
                Rectangle {
                    visible: calendarController.showsTimeSlots
                    width: week.width
                    height: Theme.metrics.borderWidth
                    color: Theme.colors.separator
                }
                Rectangle {
                    id: hourSlot
                    objectName: "hourGridSlot"
                    visible: calendarController.showsTimeSlots
                    width: week.width
                    height: Math.max(0, week.height - header.height - lane.height - Theme.metrics.borderWidth)
                    color: Theme.colors.surface

                    // Made only while in use (a Loader's inline component cannot be bound in Qt 6.4).
                    Repeater {
                        model: calendarController.usesHourGrid ? 1 : 0
                        delegate: RemindersHourGrid {
                            width: hourSlot.width
                            height: hourSlot.height
                            controller: calendarController
                            dayDrag: dayDrag
                            gutterWidth: root.gutterWidth
                        }
                    }
                }
            }
        }
        RemindersPageTurn {
            anchors.fill: parent
            controller: calendarController
            page: gridArea.body
        }
    }

    // Over everything, taking no input: its point handler watches every
    // press from the top before the chips and cells below see it, so it
    // follows a drag whatever item holds the grab.
    Item {
        objectName: "dragFollowLayer"
        anchors.fill: parent
        PointHandler {
            id: follower
            grabPermissions: PointerHandler.ApprovesTakeOverByAnything
            onPointChanged: {
                if (!active)
                    return;
                root.dragPointerMoved(point.position.x, point.position.y);
                dayDrag.updateDrag(point.position);
                dayDrag.updateGridMove(point.position);
            }
            onActiveChanged: {
                if (active)
                    return;
                root.dragPointerReleased();
                dayDrag.releaseDrag();
                dayDrag.finishGridMove();
            }
            // A grab taken away ends the drag as a release over nothing.
            onCanceled: {
                dayDrag.cancelDrag();
                dayDrag.cancelGridMove();
            }
        }
    }
    // Above everything: the card a dragged chip lifts into, and the copy of a moved block.
    ReminderFloatingCard {
        objectName: "floatingCard"
        card: dayDrag.card
        looks: cardLooks
    }
    ReminderFloatingCard {
        objectName: "floatingBlock"
        card: dayDrag.block
        looks: cardLooks
    }
}
