pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Clipboard
import Vantle.ClipboardPage
import Vantle.Design
import Vantle.Theming

// The pinned clips while they can be dragged into a new order: every clip
// stands at the position of its place in the shown order, so a change of
// order slides them there. A lifted clip leaves a dashed placeholder, and a
// tilted copy follows the pointer in the overlay, then glides into its slot.
Flickable {
    id: root

    required property ClipboardPageModel page
    required property bool isList
    required property real columnWidth
    required property int columns
    required property real spacing

    signal editRequested(double id)

    // The drag in progress (tests and scenes drive it directly).
    readonly property PinnedReorderController reorder: controller
    readonly property bool microAnimations: Theme.motion.enableMicroAnimations
    readonly property real slotWidth: root.isList ? board.width : root.columnWidth
    property real slotHeight: root.isList ? 56 : 210
    readonly property int rowsShown: Math.ceil(slots.count / (root.isList ? 1 : root.columns))

    contentWidth: width
    contentHeight: board.height + Theme.metrics.space(3) + Theme.metrics.space(6)
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    interactive: !controller.active
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    PinnedReorderController {
        id: controller
        objectName: "pinnedReorderController"
        page: root.page
        frames: frameRegistry
    }
    DragFrameRegistry {
        id: frameRegistry
        root: board
    }

    Item {
        id: board
        objectName: "pinnedBoard"
        x: Theme.metrics.space(5)
        y: Theme.metrics.space(3)
        width: root.width - 2 * Theme.metrics.space(5)
        height: root.rowsShown * (root.slotHeight + root.spacing)

        Repeater {
            id: slots
            model: root.visible ? root.page.displayedClips : null
            delegate: Item {
                id: slot
                // The slot's own copy of its clip's values: whole while the board lets it go.
                required property var values
                required property int index
                readonly property double clipID: slot.values.id
                readonly property bool lifted: controller.active && controller.liftedID === clipID
                readonly property int column: root.isList ? 0 : index % root.columns
                readonly property int line: root.isList ? index : Math.floor(index / root.columns)

                objectName: "pinnedSlot-" + clipID
                x: column * (root.slotWidth + root.spacing)
                y: line * (root.slotHeight + root.spacing)
                width: root.slotWidth
                height: root.slotHeight
                Behavior on x {
                    enabled: root.microAnimations
                    NumberAnimation { duration: Motion.duration(Theme.motion.quick); easing: Motion.easing(Theme.motion.quick) }
                }
                Behavior on y {
                    enabled: root.microAnimations
                    NumberAnimation { duration: Motion.duration(Theme.motion.quick); easing: Motion.easing(Theme.motion.quick) }
                }
                Component.onCompleted: frameRegistry.setItem(String(clipID), slot)
                Component.onDestruction: frameRegistry.removeItem(String(clipID), slot)

                DashedRoundedRect {
                    objectName: "pinnedPlaceholder"
                    anchors.fill: parent
                    visible: slot.lifted
                    radius: root.isList ? Theme.metrics.cornerRadiusMedium : Theme.metrics.cornerRadiusLarge
                    strokeColor: Theme.colors.separator
                    strokeWidth: 1.5
                    dash: [6, 4]
                    Rectangle {
                        anchors.fill: parent
                        z: -1
                        radius: parent.radius
                        color: Theme.colors.surfaceMuted
                    }
                }

                ClipCardView {
                    anchors.fill: parent
                    standalone: true
                    visible: !root.isList
                    opacity: slot.lifted ? 0 : 1
                    clip: slot.values
                    isSelected: false
                    actions: ClipPageActions {
                        page: root.page
                        row: slot.values
                        onEditRequested: id => root.editRequested(id)
                    }
                }
                ClipRowView {
                    anchors.fill: parent
                    // As the board's cards: each row a Tab stop of its own.
                    standalone: true
                    visible: root.isList
                    opacity: slot.lifted ? 0 : 1
                    clip: slot.values
                    hasShadow: true
                    isSelected: false
                    actions: ClipPageActions {
                        page: root.page
                        row: slot.values
                        onEditRequested: id => root.editRequested(id)
                    }
                }

                HoverHandler {
                    cursorShape: slot.lifted ? Qt.ClosedHandCursor : Qt.OpenHandCursor
                }
                DragHandler {
                    id: dragger
                    target: null
                    dragThreshold: 4
                    acceptedButtons: Qt.LeftButton
                    onCentroidChanged: {
                        if (!dragger.active)
                            return;
                        controller.drag(slot.clipID, slot.mapToItem(board, dragger.centroid.pressPosition),
                            slot.mapToItem(board, dragger.centroid.position));
                    }
                    // A cancelled grab ends as a drop too.
                    onActiveChanged: {
                        if (!dragger.active)
                            controller.finish(root.microAnimations);
                    }
                }
            }
        }

        // The lifted copy: above the clips, taking no input.
        Item {
            id: floating
            objectName: "pinnedFloatingCopy"
            visible: controller.active
            enabled: false
            z: 10
            x: controller.location.x - controller.grab.x
            y: controller.location.y - controller.grab.y
            width: controller.size.width
            height: controller.size.height
            scale: controller.dropping ? 1 : 1.04
            rotation: controller.dropping || Theme.motion.reduceMotion ? 0 : 1.2
            Accessible.ignored: true
            Behavior on x {
                enabled: controller.dropping && root.microAnimations
                NumberAnimation { duration: Motion.duration(Theme.motion.quick); easing: Motion.easing(Theme.motion.quick) }
            }
            Behavior on y {
                enabled: controller.dropping && root.microAnimations
                NumberAnimation { duration: Motion.duration(Theme.motion.quick); easing: Motion.easing(Theme.motion.quick) }
            }

            ShadowRect {
                anchors.fill: parent
                radius: root.isList ? Theme.metrics.cornerRadiusMedium : Theme.metrics.cornerRadiusLarge
                blur: 18
                offsetY: 10
                color: Qt.rgba(0, 0, 0, controller.dropping ? 0 : 0.25)
            }
            // Made only while a clip is lifted, from that clip's row: the copy
            // never sees the empty row of no clip.
            Repeater {
                model: controller.active ? [root.page.displayedRow(controller.liftedID)] : []
                delegate: Item {
                    id: copy
                    required property var modelData
                    width: floating.width
                    height: floating.height
                    ClipCardView {
                        anchors.fill: parent
                        visible: !root.isList
                        clip: copy.modelData
                        isSelected: false
                        actions: ClipPageActions {
                            page: root.page
                            row: copy.modelData
                        }
                    }
                    ClipRowView {
                        anchors.fill: parent
                        visible: root.isList
                        clip: copy.modelData
                        hasShadow: true
                        isSelected: false
                        actions: ClipPageActions {
                            page: root.page
                            row: copy.modelData
                        }
                    }
                }
            }
        }

        // The glide's end.
        Timer {
            interval: Math.max(1, Motion.duration(Theme.motion.quick))
            running: controller.dropping
            onTriggered: controller.settle()
        }
    }
}
