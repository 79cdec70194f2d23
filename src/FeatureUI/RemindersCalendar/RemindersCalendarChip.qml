pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming
import Vantle.RemindersCalendar

// A reminder of a day's keyed list as the calendar draws it: its look in
// the given style, clicks, completion and the menu through the controller;
// the preview of a dragged reminder on another day is its landing slot.
Item {
    id: root

    required property RemindersCalendarController controller
    // The day model's roles of this row (null while its delegate goes).
    property var row: ({})
    // ISO date of the day it stands on.
    property string day
    // "line", "lane", "block" or "card".
    property string chipStyle: "line"
    property bool showsTime: false
    property bool draggable: true
    // An hour-grid block: its pull moves the block (blockPickedUp) instead of starting a day drag.
    property bool movesBlock: false
    // Whether the drags find its frame (hour-grid blocks are measured otherwise).
    property bool tracked: true
    // Anything else the look depends on: a resized block's edges, so its times follow them.
    property string lookExtra

    readonly property string reminderID: row?.reminderID ?? ""
    readonly property bool isPreview: row?.isPreview ?? false
    // What the look is made from: the row's values, which a regroup rewrites
    // only where they changed, and the day. Asking again on every regroup
    // would make every chip's look again for one moved reminder.
    readonly property string lookInputs: [row?.title, row?.isCompleted, row?.due, row?.start, row?.isLanding, row?.isOverdue, row?.listID, row?.tint,
        row?.isFlagged, row?.priority, controller.today, root.lookExtra].join("|")
    readonly property var look: root.controller.chipLook(root.reminderID, root.chipStyle, root.showsTime, root.lookInputs.length)

    // The block's frame and the press point in the calendar's coordinates.
    signal blockPickedUp(rect frame, point at)

    objectName: "calendarChip-" + reminderID
    // Made by a change that names its animation (a landing leaving moves the
    // reminder to another day): it fades in with that motion. A block fades
    // as a whole, so its chip does not.
    Component.onCompleted: {
        if (!root.isPreview && !root.movesBlock)
            Transaction.fadeIn(root);
    }
    implicitHeight: isPreview ? slot.implicitHeight : chip.implicitHeight

    ReminderChip {
        id: chip
        // A binding, not an anchor: the chip's texts are laid out once, at this width.
        width: root.width
        height: root.height
        visible: !root.isPreview
        look: root.look
        selected: root.row?.isSelected ?? false
        draggable: root.draggable || root.movesBlock
        inFlight: !root.isPreview && !root.movesBlock && root.controller.flightID === root.reminderID
        released: root.controller.flightReleased
        space: root.controller.tracker.root
        // The own-day reorder's gap; once the drop stores the order the chips stand in it without sliding.
        reorderOffset: root.isPreview ? 0 : root.controller.reorderOffset(root.reminderID, root.day, root.controller.reorderRevision)
        springs: Theme.motion.enableMicroAnimations && root.controller.isDragging
        tracker: root.isPreview || !root.tracked ? null : root.controller.tracker
        day: root.day
        reminderID: root.isPreview ? "" : root.reminderID
        onClicked: root.controller.editUnlessJustDropped(root.reminderID)
        onToggleRequested: root.controller.toggleCompleted(root.reminderID)
        onPickedUp: (frame, at) => {
            if (root.movesBlock)
                root.blockPickedUp(frame, at);
            else
                root.controller.pickUp(root.reminderID, root.chipStyle, root.showsTime, frame, at);
        }
        onContextMenuRequested: (x, y) => root.controller.openContextMenu(root.reminderID, chip, x, y)
    }
    // Only a preview is a slot, made the first time the row is one (a Loader
    // cannot make a bound component in Qt 6.4).
    FirstUseSlot {
        id: slot
        anchors.fill: parent
        visible: root.isPreview
        wanted: root.isPreview
        component: ReminderLandingSlot {
            anchors.fill: parent
            look: root.look
        }
    }
}
