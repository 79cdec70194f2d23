pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Theming
import Vantle.RemindersCalendar

// One day of the all-day lane: its date-only chips, scrolling when the lane
// is lower than they are, the whole column taking the double-click.
Item {
    id: root

    required property RemindersCalendarController controller
    property string day
    readonly property real s: Theme.metrics.space(1)
    readonly property real stackHeight: stack.implicitHeight

    objectName: "laneColumn-" + day
    Accessible.name: controller.accessibleDay(day)

    // The week list's columns and the month's cells take the same days:
    // only the layout in use holds a day's frame.
    TrackedFrame {
        tracker: root.controller.tracker
        kind: ReminderDragTracker.Day
        day: root.day
        item: root
        active: root.controller.range === "week" && root.controller.showsTimeSlots
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        anchors.leftMargin: root.s
        anchors.rightMargin: root.s
        interactive: false
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: width
        contentHeight: Math.max(height, stack.implicitHeight + 2 * root.s)

        WheelHandler {
            acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
            onWheel: event => {
                const step = event.pixelDelta.y !== 0 ? event.pixelDelta.y : event.angleDelta.y / 2;
                scroller.contentY = Math.max(0, Math.min(scroller.contentHeight - scroller.height, scroller.contentY - step));
            }
        }
        Item {
            width: scroller.width
            height: scroller.contentHeight
            MouseArea {
                objectName: "freeSpace"
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                onDoubleClicked: root.controller.createUnlessJustDropped(root.day)
            }
        }
        Column {
            id: stack
            y: root.s
            width: scroller.width
            spacing: root.s

            Repeater {
                model: root.controller.dayModel(root.day)
                delegate: RemindersCalendarChip {
                    required property string key
                    required property var model
                    controller: root.controller
                    row: model
                    day: root.day
                    chipStyle: "lane"
                    showsTime: false
                    draggable: true
                    width: stack.width
                    visible: !model.hasTime
                }
            }
        }
    }

    // Lit while a dragged reminder or a moved block would drop on this day.
    DayDropHighlight {
        anchors.fill: parent
        z: 2
        isTargeted: root.controller.gridRevision >= 0 && root.controller.isDropTarget(root.day)
    }
    // The hairline at the column's leading edge.
    Rectangle {
        width: Theme.metrics.borderWidth
        height: parent.height
        color: Theme.colors.separator
        Accessible.ignored: true
    }
}
