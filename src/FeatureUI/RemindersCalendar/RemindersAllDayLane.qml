pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming
import Vantle.RemindersCalendar

// The week's strip of reminders without a time, one column per day, as
// high as the busiest day (1 to 5 chips) until the user drags its bottom
// edge to a number of rows, which is then kept.
Rectangle {
    id: root

    required property RemindersCalendarController controller

    readonly property real s: Theme.metrics.space(1)
    readonly property real r: Theme.metrics.rowHeight
    // The hour labels' column on the left, as wide as the view says.
    property real gutterWidth: Theme.metrics.space(7) + Theme.metrics.space(1)
    // The tallest day's chip stack, as a binding over the seven columns.
    readonly property real contentHeight: {
        let tallest = 0;
        for (let i = 0; i < columns.count; ++i) {
            const column = columns.itemAt(i) as Item;
            if (column)
                tallest = Math.max(tallest, (column as RemindersLaneColumn).stackHeight);
        }
        return tallest;
    }
    readonly property real laneHeight: controller.laneHeight(r, s, contentHeight, handle.dragging ? handle.dragHeight : -1)

    objectName: "allDayLane"
    color: Theme.colors.surface
    height: laneHeight
    z: 1

    Behavior on height {
        enabled: Theme.motion.enableMicroAnimations && !handle.dragging
        NumberAnimation {
            duration: 180
            easing.type: Easing.OutCubic
        }
    }

    Text {
        objectName: "allDayLabel"
        width: root.gutterWidth - Theme.metrics.space(2)
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        text: qsTr("All Day")
        font: Theme.typography.caption
        color: Theme.colors.textTertiary
    }

    Row {
        x: root.gutterWidth
        height: root.height

        Repeater {
            id: columns
            model: root.controller.weekDays
            delegate: RemindersLaneColumn {
                required property string modelData
                controller: root.controller
                day: modelData
                width: (root.width - root.gutterWidth) / 7
                height: root.height
            }
        }
    }

    AllDayLaneResizeHandle {
        id: handle
        objectName: "laneResizeHandle"
        z: 2
        laneHeight: root.laneHeight
        help: qsTr("Drag to resize All Day (1–5 cards)")
        onEnded: root.controller.commitLaneHeight(root.r, root.s, handle.dragHeight)
    }
}
