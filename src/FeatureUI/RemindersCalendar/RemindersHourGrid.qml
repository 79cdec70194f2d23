pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Agenda
import Vantle.Design
import Vantle.Theming
import Vantle.RemindersCalendar

// The week's 24 hours under the all-day lane: the hour labels in the gutter,
// one column per day with its hour lines, its timed reminders as blocks
// (side by side where they overlap), the outline where a dragged reminder
// would land and, today, the now line. A double-click on free time starts a
// reminder there. Scrolls by wheel and bar; it scrolls itself to the
// opening hour only when it comes on screen, when the week changes and when
// the first reminders arrive (it is there while hidden, its frames read only with time slots). The drags find the viewport and the columns
// through the tracker.
Flickable {
    id: root

    required property RemindersCalendarController controller
    // Resizes the blocks by their edges.
    property ReminderDayDrag dayDrag: null
    property real gutterWidth: Theme.metrics.space(7) + Theme.metrics.space(1)

    readonly property real rowHeight: Theme.metrics.rowHeight
    readonly property real hourHeight: root.rowHeight * 1.7
    readonly property real s: Theme.metrics.space(1)
    readonly property real dayWidth: Math.max(0, (root.width - root.gutterWidth) / 7)
    readonly property string firstDay: root.controller.weekDays.length > 0 ? root.controller.weekDays[0] : ""

    function scrollToOpeningHour() {
        root.contentY = Math.max(0, Math.min(gutter.openingY(root.controller.gridInitialHour()), root.contentHeight - root.height));
    }

    objectName: "hourGrid"
    contentWidth: width
    contentHeight: 24 * root.hourHeight
    boundsBehavior: Flickable.StopAtBounds
    // A press on the grid is a click, a double-click or a drag, never a flick.
    interactive: false
    clip: true

    TrackedFrame {
        tracker: root.controller.tracker
        kind: ReminderDragTracker.GridViewport
        item: root
    }
    Component.onCompleted: root.scrollToOpeningHour()
    onFirstDayChanged: root.scrollToOpeningHour()
    onVisibleChanged: if (visible) root.scrollToOpeningHour()
    // Until the user scrolls, the opening hour holds while the lane above settles its height.
    property bool userScrolled: false
    onHeightChanged: root.userScrolled ? root.returnToBounds() : root.scrollToOpeningHour()
    Connections {
        target: root.controller
        function onHasRemindersChanged() {
            if (root.controller.hasReminders)
                root.scrollToOpeningHour();
        }
    }

    ScrollBar.vertical: ScrollBar {
        policy: ScrollBar.AsNeeded
    }
    WheelHandler {
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onWheel: event => {
            const step = event.pixelDelta.y !== 0 ? event.pixelDelta.y : event.angleDelta.y / 2;
            root.userScrolled = true;
            root.contentY = Math.max(0, Math.min(root.contentHeight - root.height, root.contentY - step));
        }
    }

    ReminderChipLooks {
        id: looks
        controller: root.controller
    }

    Item {
        width: root.width
        height: root.contentHeight

        CalendarHourGutter {
            id: gutter
            width: root.gutterWidth
            labels: root.controller.gridHourLabels
            hourHeight: root.hourHeight
        }

        Row {
            x: root.gutterWidth
            height: parent.height

            Repeater {
                model: root.controller.weekDays
                delegate: Item {
                    id: column
                    required property string modelData
                    readonly property string day: modelData

                    objectName: "gridColumn-" + day
                    width: root.dayWidth
                    height: 24 * root.hourHeight

                    TrackedFrame {
                        tracker: root.controller.tracker
                        kind: ReminderDragTracker.GridDay
                        day: column.day
                        item: column
                    }

                    // Free time: a double-click starts a reminder at the nearest quarter hour.
                    MouseArea {
                        objectName: "gridFreeTime"
                        anchors.fill: parent
                        acceptedButtons: Qt.LeftButton
                        onDoubleClicked: mouse => root.controller.createAtGridY(column.day, mouse.y, root.rowHeight)
                    }
                    CalendarHourRules {
                        width: column.width
                        hourHeight: root.hourHeight
                    }
                    Repeater {
                        model: root.controller.dayModel(column.day)
                        delegate: Item {
                            id: block
                            required property var model
                            readonly property string reminderID: block.model ? block.model.reminderID : ""
                            readonly property var frame: block.model && block.model.hasTime && !block.model.isPreview
                                ? root.controller.gridBlock(column.day, block.reminderID, column.width, root.rowHeight, root.s, root.controller.gridRevision)
                                : ({})
                            readonly property bool placed: block.frame.height !== undefined

                            objectName: "gridBlock-" + reminderID
                            visible: block.placed
                            x: block.frame.x ?? 0
                            y: block.frame.y ?? 0
                            width: block.frame.width ?? 0
                            height: block.frame.height ?? 0
                            z: block.frame.z ?? 0
                            // Hidden while its floating copy stands for it; a block made by a
                            // change that names its animation (a landing leaving it on another day) fades in.
                            property real arrival: 1
                            opacity: ((block.frame.moved ?? false) ? 0 : 1) * block.arrival
                            Component.onCompleted: {
                                if (Transaction.active)
                                    arriving.start();
                            }
                            NumberAnimation {
                                id: arriving
                                target: block
                                property: "arrival"
                                from: 0
                                to: 1
                                duration: Transaction.duration
                                easing: Transaction.easing
                            }
                            // A resize's steps, its neighbours making room, and a landing's
                            // release or withdrawal ease by the motion they name.
                            Behavior on x {
                                enabled: Transaction.active
                                NumberAnimation { duration: Transaction.duration; easing: Transaction.easing }
                            }
                            Behavior on y {
                                enabled: Transaction.active
                                NumberAnimation { duration: Transaction.duration; easing: Transaction.easing }
                            }
                            Behavior on width {
                                enabled: Transaction.active
                                NumberAnimation { duration: Transaction.duration; easing: Transaction.easing }
                            }
                            Behavior on height {
                                enabled: Transaction.active
                                NumberAnimation { duration: Transaction.duration; easing: Transaction.easing }
                            }

                            readonly property bool resized: block.frame.resized ?? false

                            // Lifted above its neighbours while resized.
                            ShadowRect {
                                anchors.fill: parent
                                visible: block.resized
                                radius: Theme.metrics.cornerRadiusSmall
                                color: Qt.rgba(0, 0, 0, 0.25)
                                blur: 8
                                offsetY: 3
                            }
                            // Opaque while lifted, so the neighbours it passes over do not show through.
                            Rectangle {
                                anchors.fill: parent
                                radius: Theme.metrics.cornerRadiusSmall
                                color: block.resized ? Qt.rgba(Theme.colors.surface.r, Theme.colors.surface.g, Theme.colors.surface.b, 1) : Theme.colors.surface
                                antialiasing: true
                            }
                            RemindersCalendarChip {
                                anchors.fill: parent
                                controller: root.controller
                                row: block.model
                                day: column.day
                                chipStyle: "block"
                                showsTime: block.frame.isShort ?? false
                                draggable: false
                                movesBlock: true
                                tracked: false
                                lookExtra: block.resized ? String(root.controller.gridRevision) : ""
                                // A pull that began on an edge's strip is that strip's resize.
                                onBlockPickedUp: (frame, at) => {
                                    const strip = Math.min(frame.height / 3, Theme.metrics.space(2));
                                    const inside = at.y - frame.y;
                                    if (root.dayDrag && inside >= strip && inside <= frame.height - strip)
                                        root.dayDrag.beginGridMove(block.reminderID, column.day, block.frame.isShort ?? false, frame, at);
                                }
                            }
                            HoverHandler {
                                onHoveredChanged: root.controller.hoverGridBlock(block.reminderID, hovered)
                            }
                            // The start's edge on top, the due's at the bottom.
                            Repeater {
                                model: 2
                                delegate: CalendarResizeGrip {
                                    id: grip
                                    required property int index
                                    objectName: grip.topEdge ? "gridStartGrip" : "gridDueGrip"
                                    topEdge: grip.index === 0
                                    markAtEdge: true
                                    width: block.width
                                    blockHeight: block.height
                                    shown: block.frame.handles ?? false
                                    onMoved: (at, from) => {
                                        const space = root.controller.tracker.root ?? root;
                                        const point = space.mapFromItem(null, at.x, at.y);
                                        // Each step eases by the theme's quick motion.
                                        if (root.dayDrag)
                                            Transaction.animate(Theme.motion.quick, () => root.dayDrag.resizeBlock(block.reminderID, column.day, grip.topEdge, point));
                                    }
                                    // A release in the active window saves; losing the window or the
                                    // grab restores the block (the cancel after a release finds it landed).
                                    onEnded: {
                                        if (!root.dayDrag)
                                            return;
                                        if (root.Window.window && root.Window.window.active)
                                            root.dayDrag.finishResize(block.reminderID);
                                        else
                                            root.dayDrag.cancelResize();
                                    }
                                    onCanceled: root.dayDrag?.cancelResize()
                                }
                            }
                        }
                    }
                    // Where a dragged reminder would land on this day. It fades in when a
                    // drag reaches the day and out where it last stood when the drag
                    // leaves or lets go.
                    ReminderLandingSlot {
                        id: landing
                        readonly property var outline: root.controller.gridLandingSlot(column.day, column.width, root.rowHeight, root.s, root.controller.landingRevision)
                        readonly property bool present: landing.outline.height !== undefined
                        property var last: ({})
                        // Read from the outline itself: `present` may not have followed it yet.
                        onOutlineChanged: if (landing.outline.height !== undefined) landing.last = landing.outline
                        Component.onCompleted: if (landing.outline.height !== undefined) landing.last = landing.outline
                        objectName: "gridLandingSlot"
                        fades: true
                        shown: landing.present
                        visible: landing.opacity > 0
                        x: landing.last.x ?? 0
                        y: landing.last.y ?? 0
                        width: landing.last.width ?? 0
                        height: landing.last.height ?? 0
                        z: 3
                        look: landing.last.reminderID ? looks.look(landing.last.reminderID, "block", false, 0) : ({})
                    }
                    CalendarNowLine {
                        objectName: "gridNowLine"
                        visible: column.day === root.controller.today
                        y: root.controller.nowHours * root.hourHeight - dotSize / 2
                        z: 4
                        width: column.width
                    }
                    // The hairline at the column's leading edge.
                    Rectangle {
                        z: 5
                        width: Theme.metrics.borderWidth
                        height: column.height
                        color: Theme.colors.separator
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}
