import QtQuick
import Vantle.Theming
import Vantle.Design
import Vantle.Reminders

// The place the dragged reminder rows will land, drawn behind the rows: a
// soft accent fill with a dashed accent border, the dragged block's size.
// Lies in the rows' own coordinates and takes no input.
Item {
    id: root

    required property ReminderRowReorder reorder

    readonly property rect slot: reorder.slotRect
    readonly property bool shown: reorder.dragging && slot.width > 0

    anchors.fill: parent
    enabled: false
    Accessible.ignored: true

    Item {
        id: placeholder
        objectName: "reminderDropSlot"
        // Kept where it last stood while fading out.
        property rect last: Qt.rect(0, 0, 0, 0)
        x: last.x
        y: last.y
        width: last.width
        height: last.height
        opacity: root.shown ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
        Behavior on y {
            enabled: placeholder.opacity > 0
            NumberAnimation { duration: Motion.duration(root.reorder.slotAnimation); easing: Motion.easing(root.reorder.slotAnimation) }
        }

        Rectangle {
            anchors.fill: parent
            radius: Theme.metrics.cornerRadiusMedium
            color: Theme.colors.accentSoft
            opacity: 0.4
        }
        DashedRoundedRect {
            anchors.fill: parent
            radius: Theme.metrics.cornerRadiusMedium
            strokeColor: Theme.colors.accent
            strokeWidth: 1.5
            dash: [4, 3]
        }
    }

    onSlotChanged: {
        if (root.shown)
            placeholder.last = root.slot;
    }
    onShownChanged: {
        if (root.shown)
            placeholder.last = root.slot;
    }
}
