pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Theming
import Vantle.RemindersCalendar

// The week with time slots off: one column of cards per day, each
// scrolling on its own; free space of a column, down to its bottom, takes
// the double-click that starts a reminder on that day.
Rectangle {
    id: root

    required property RemindersCalendarController controller
    readonly property real s: Theme.metrics.space(1)

    color: Theme.colors.surface

    Row {
        anchors.fill: parent

        Repeater {
            model: root.controller.weekDays
            delegate: Item {
                id: column
                required property string modelData
                objectName: "weekListColumn-" + modelData
                width: root.width / 7
                height: root.height
                Accessible.name: root.controller.accessibleDay(modelData)

                // The lane's columns and the month's cells take the same days:
                // only the layout in use holds a day's frame.
                TrackedFrame {
                    tracker: root.controller.tracker
                    kind: ReminderDragTracker.Day
                    day: column.modelData
                    item: column
                    active: root.controller.range === "week" && !root.controller.showsTimeSlots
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
                    contentHeight: Math.max(height, cards.implicitHeight + 2 * root.s)

                    WheelHandler {
                        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
                        onWheel: event => {
                            const step = event.pixelDelta.y !== 0 ? event.pixelDelta.y : event.angleDelta.y / 2;
                            scroller.contentY = Math.max(0, Math.min(scroller.contentHeight - scroller.height, scroller.contentY - step));
                        }
                    }

                    // The whole column's height, so a double-click under the last card still counts.
                    Item {
                        objectName: "weekListFreeSpace"
                        width: scroller.width
                        height: scroller.contentHeight

                        MouseArea {
                            objectName: "freeSpace"
                            anchors.fill: parent
                            acceptedButtons: Qt.LeftButton
                            onDoubleClicked: root.controller.createUnlessJustDropped(column.modelData)
                        }
                    }
                    Column {
                        id: cards
                        y: root.s
                        width: scroller.width
                        spacing: root.s

                        Repeater {
                            model: root.controller.dayModel(column.modelData)
                            delegate: RemindersCalendarChip {
                                required property string key
                                required property var model
                                controller: root.controller
                                row: model
                                day: column.modelData
                                chipStyle: "card"
                                showsTime: true
                                draggable: true
                                width: cards.width
                            }
                        }
                    }
                }
                DayDropHighlight {
                    anchors.fill: parent
                    isTargeted: root.controller.gridRevision >= 0 && root.controller.isDropTarget(column.modelData)
                }
            }
        }
    }
}
