pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Theming
import Vantle.Design
import Vantle.RemindersCalendar

// One reminder on the calendar: the chip's content on its rounded surface,
// selected, picked up (dimmed, dashed in its list colour) or released
// (hidden while the flying card stands in). The chip itself stays where its
// day lays it out (its frame is what the drags read); a reorder offset
// moves only the body. A click asks to edit, a right click for the menu,
// a pull of 4 points picks it up: the rest of a drag (its moves, release
// and cancel) belongs to the calendar, so a chip that goes away during a
// drag ends nothing.
Item {
    id: root

    property var look: ({})
    property bool selected: false
    property bool draggable: true
    // Its reminder is the one being dragged, and whether the drag was released.
    property bool inFlight: false
    property bool released: false
    // The menu opened by this chip is showing.
    property bool menuOpen: false
    // How far the day's reorder moves the body, and whether with a spring.
    property real reorderOffset: 0
    property bool springs: Theme.motion.enableMicroAnimations
    // The item whose coordinates the drags use; the chip's own when unset.
    property Item space: null
    // Where the drags find this chip's resting frame: its day and reminder
    // (cards of the week list apart from the other styles).
    property ReminderDragTracker tracker: null
    property string day // ISO date: "2026-03-04"
    property string reminderID

    readonly property bool flightLook: draggable && inFlight
    readonly property color tint: look.tint ? look.tint : Theme.colors.accent
    readonly property color fill: (look.completedFill ?? false) ? Theme.palette.color("green") : tint
    readonly property alias body: body

    // A single click (never one that ended a drag: the calendar decides).
    signal clicked()
    signal contextMenuRequested(real x, real y)
    // The chip's frame and the press point, in `space`.
    signal pickedUp(rect frame, point at)
    signal toggleRequested()

    readonly property bool isLine: look.isLine ?? true
    readonly property Item content: isLine ? lineContent.content : styledContent.content
    implicitWidth: content ? content.implicitWidth : 0
    implicitHeight: content ? content.implicitHeight : 0

    // Under the body, so the tick box takes its own presses.
    PressArea {
        objectName: "chipPress"
        anchors.fill: parent
        contextButton: true
        dragThreshold: root.draggable ? 4 : -1
        onClicked: root.clicked()
        onContextClicked: (point) => root.contextMenuRequested(point.x, point.y)
        onPulled: (pressPoint) => {
            const space = root.space ?? root;
            const origin = root.mapToItem(space, 0, 0);
            const press = root.mapToItem(space, pressPoint.x, pressPoint.y);
            root.pickedUp(Qt.rect(origin.x, origin.y, root.width, root.height), Qt.point(press.x, press.y));
        }
    }
    Item {
        id: body
        objectName: "chipBody"
        width: root.width
        height: root.height
        y: root.reorderOffset

        Behavior on y {
            NumberAnimation {
                duration: root.springs ? Motion.duration(Motion.spring(0.3, 0.86)) : 160
                easing: root.springs ? Motion.easing(Motion.spring(0.3, 0.86)) : Motion.easing(Motion.easeOut(0.16))
            }
        }

        // Sized by bindings down to the texts, not by anchors: a binding holds
        // as the chip is made, an anchor only once its item is complete, after
        // its children, whose texts would be laid out at no width first and
        // again at their own.
        Item {
            id: surfaced
            width: body.width
            height: body.height
            opacity: root.flightLook ? (root.released ? 0 : 0.35) : 1

            Rectangle {
                objectName: "chipSurface"
                anchors.fill: parent
                radius: Theme.metrics.cornerRadiusSmall
                color: Qt.rgba(root.fill.r, root.fill.g, root.fill.b, root.fill.a * (root.selected && !root.flightLook ? 0.28 : 0.14))
                antialiasing: true
            }
            // A line (the month's hundreds) is made flat; the other styles through their content's slots.
            FirstUseSlot {
                id: lineContent
                width: surfaced.width
                height: surfaced.height
                visible: root.isLine
                wanted: root.isLine
                component: ReminderLineContent {
                    width: lineContent.width
                    height: lineContent.height
                    look: root.look
                    onToggleRequested: root.toggleRequested()
                }
            }
            FirstUseSlot {
                id: styledContent
                width: surfaced.width
                height: surfaced.height
                visible: !root.isLine
                wanted: !root.isLine
                component: ReminderChipContent {
                    width: styledContent.width
                    height: styledContent.height
                    look: root.look
                    onToggleRequested: root.toggleRequested()
                }
            }
            // Made the first time its chip is selected.
            FirstUseSlot {
                anchors.fill: parent
                visible: root.selected && !root.flightLook
                component: Rectangle {
                    objectName: "chipSelection"
                    anchors.fill: parent
                    radius: Theme.metrics.cornerRadiusSmall
                    color: "transparent"
                    border.width: 1.5
                    border.color: Theme.colors.accent
                    antialiasing: true
                }
            }
        }
        // Made the first time they show: most chips never fly or open a menu,
        // and a slot costs a month of chips far less than a Repeater each.
        FirstUseSlot {
            anchors.fill: parent
            visible: root.flightLook && !root.released
            component: DashedRoundedRect {
                objectName: "chipFlightOutline"
                anchors.fill: parent
                radius: Theme.metrics.cornerRadiusSmall
                // Kept past the chip's own bindings as it goes: read no chip then.
                strokeColor: root ? Qt.rgba(root.tint.r, root.tint.g, root.tint.b, root.tint.a * 0.8) : "transparent"
                strokeWidth: 1.5
                dash: [5, 4]
            }
        }
        FirstUseSlot {
            anchors.fill: parent
            visible: root.menuOpen
            component: ContextMenuTargetHighlight {
                anchors.fill: parent
                cornerRadius: Theme.metrics.cornerRadiusSmall
            }
        }
    }

    HoverHandler {
        id: hover
        cursorShape: root.draggable ? Qt.OpenHandCursor : Qt.ArrowCursor
    }
    HoverToolTip {
        text: root.look.title ?? ""
        shown: hover.hovered && !root.inFlight
    }

    TrackedFrame {
        tracker: root.tracker
        kind: root.look.style === "card" ? ReminderDragTracker.ListCard : ReminderDragTracker.Card
        day: root.day
        key: root.reminderID
        item: root
        active: root.reminderID !== ""
    }

    // Handed to accessibility only once a tool turns it on: a month makes hundreds of chips.
    AccessibleHint.role: Accessible.Button
    AccessibleHint.name: root.look.accessibleName ?? ""
    AccessibleHint.selectable: true
    AccessibleHint.selected: root.selected
}
