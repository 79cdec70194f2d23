pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as Controls
import Vantle.Design
import Vantle.Theming
import Vantle.RemindersCalendar

// The calendar's top row: the period's name, the count of reminders without
// a due, the time-slots switch (week only), the range control, "Today" and
// the two arrows, which drags rest on to turn the page.
Item {
    id: root

    required property RemindersCalendarController controller

    // The arrows are always in the row, so it is never lower than they
    // are. Known as the bar is made: the row's own height comes only once it
    // is laid out, and a calendar whose bar grows then would first lay its
    // grid out taller (making chips for a height its cells never keep).
    readonly property real arrowDiameter: Theme.metrics.rowHeight * 0.9
    implicitHeight: Math.max(row.implicitHeight, root.arrowDiameter) + 2 * Theme.metrics.space(2)

    Row {
        id: row
        objectName: "periodBarRow"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.metrics.space(4)
        anchors.rightMargin: Theme.metrics.space(4)
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.metrics.space(2)

        // What the leading texts may take: the row less the trailing controls and the flexible space's minimum.
        readonly property real textRoom: Math.max(0, width - trailing.implicitWidth - Theme.metrics.space(2) * (undated.visible ? 3 : 2))

        Text {
            id: title
            objectName: "periodTitle"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, row.textRoom * (undated.visible ? 0.6 : 1))
            text: root.controller.periodTitle
            font: Fonts.weighted(Theme.typography.headline, Font.DemiBold)
            color: Theme.colors.textPrimary
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Text {
            id: undated
            objectName: "undatedCount"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.controller.undatedCount > 0
            width: Math.min(implicitWidth, Math.max(0, row.textRoom - title.width))
            text: qsTr("%1 without a due date").arg(root.controller.undatedCount)
            font: Theme.typography.caption
            color: Theme.colors.textTertiary
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Item {
            width: Math.max(Theme.metrics.space(2), row.width - title.width - undated.width * (undated.visible ? 1 : 0) - trailing.implicitWidth
                - row.spacing * (undated.visible ? 3 : 2))
            height: 1
        }
        Row {
            id: trailing
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.metrics.space(2)

            Item {
                id: timeSlots
                objectName: "timeSlotsToggle"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.controller.range === "week"
                enabled: !root.controller.hasDragState
                implicitWidth: slotsRow.implicitWidth
                implicitHeight: slotsRow.implicitHeight
                width: implicitWidth
                height: implicitHeight
                opacity: enabled ? 1 : 0.45

                HoverHandler {
                    id: slotsHover
                }
                HoverToolTip {
                    text: qsTr("Show the hour grid, or list each day's reminders in time order")
                    shown: slotsHover.hovered
                }
                Row {
                    id: slotsRow
                    spacing: Theme.metrics.space(1)

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Time Slots")
                        font: Theme.typography.caption
                        color: Theme.colors.textSecondary
                    }
                    Controls.Switch {
                        objectName: "timeSlotsSwitch"
                        anchors.verticalCenter: parent.verticalCenter
                        checked: root.controller.showsTimeSlots
                        Accessible.name: qsTr("Time Slots")
                        onToggled: root.controller.showsTimeSlots = checked
                    }
                }
            }
            PillSegmentedControl {
                objectName: "rangeControl"
                anchors.verticalCenter: parent.verticalCenter
                accessibilityLabel: qsTr("Calendar range")
                options: [{ "value": "week", "title": qsTr("Week") }, { "value": "month", "title": qsTr("Month") }]
                selection: root.controller.range
                onActivated: value => root.controller.range = value
            }
            SecondaryButton {
                objectName: "todayButton"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Today")
                enabled: !root.controller.showsCurrentPeriod
                onClicked: root.controller.showToday()
            }
            Repeater {
                model: [-1, 1]
                delegate: Item {
                    id: arrow
                    required property int modelData
                    readonly property bool lit: root.controller.litChevron === modelData
                    objectName: modelData < 0 ? "previousPeriod" : "nextPeriod"
                    anchors.verticalCenter: parent.verticalCenter
                    width: button.width
                    height: button.height

                    CircleIconButton {
                        id: button
                        diameter: root.arrowDiameter
                        symbol: arrow.modelData > 0 ? "chevron.right" : "chevron.left"
                        scale: arrow.lit && Theme.motion.enableMicroAnimations ? 1.18 : 1
                        Accessible.name: (arrow.modelData < 1 ? qsTr("Previous ") : qsTr("Next ")) + (root.controller.range === "week" ? qsTr("week") : qsTr("month"))
                        onClicked: root.controller.shiftPeriod(arrow.modelData)

                        Behavior on scale {
                            SpringAnimation {
                                spring: 5
                                damping: 0.55
                            }
                        }

                        // The lit ring, over the button and inside its circle.
                        Rectangle {
                            objectName: "litRing"
                            anchors.fill: parent
                            radius: width / 2
                            color: "transparent"
                            border.width: 2
                            border.color: Theme.colors.accent
                            visible: arrow.lit
                        }
                    }
                    TrackedFrame {
                        tracker: root.controller.tracker
                        kind: ReminderDragTracker.Chevron
                        key: String(arrow.modelData)
                        item: arrow
                    }
                }
            }
        }
    }
}
