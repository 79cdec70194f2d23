import QtQuick
import Vantle.Theming
import Vantle.Design
import Vantle.Reminders

// One reorderable reminder row: the host's row content inside a lift card
// that the list's ReminderRowReorder drives. The outer item keeps its resting
// frame (it is what the frames registry measures); lift, tilt, drift and
// offsets go on the inner item. A press that moves 4 points lifts the row;
// a click stays the content's own.
Item {
    id: row

    required property ReminderRowReorder reorder
    required property string key
    // The host's row; it is laid into the card and fills it.
    property Item contentItem
    // False for a row the host keeps in place: no drag, no hand cursor.
    property bool draggable: true

    readonly property bool lifted: reorder.dragKey, reorder.dragging && reorder.isLifted(key)
    readonly property bool grabbed: reorder.dragging && reorder.dragKey === key
    readonly property bool landing: reorder.isLanding && reorder.landingKey === key
    readonly property real inset: lifted ? reorder.liftInset : 0

    // The gap the other rows open, and the glide from the drawn place into the new order.
    readonly property real drawnOffset: shift.drawnOffset

    implicitHeight: contentItem ? contentItem.implicitHeight : 0
    z: lifted ? 1 : 0
    Accessible.description: draggable ? qsTr("Drag to reorder") : ""

    onContentItemChanged: {
        if (contentItem) {
            contentItem.parent = card;
            contentItem.anchors.fill = card;
        }
    }

    function follow() {
        if (reorder.dragging)
            shift.follow(reorder.offsetFor(key), lifted, reorder.offsetAnimation);
    }

    function settle() {
        const drawn = reorder.settleFrom(key);
        const here = reorder.frames ? reorder.frames.frame(key) : Qt.rect(0, 0, 0, 0);
        shift.settle(here.height > 0 ? drawn : NaN, here.y, reorder.settleAnimation);
    }

    ReorderShift {
        id: shift
        position: row.y
    }

    Connections {
        target: row.reorder
        function onDragChanged() { row.follow(); }
        function onSettling() { row.settle(); }
    }
    Connections {
        target: row.Window.window
        function onActiveChanged() {
            if (row.Window.window && !row.Window.window.active)
                row.reorder.cancel(row.key);
        }
    }

    Item {
        id: inner
        objectName: "reorderInner"
        x: row.inset
        y: row.drawnOffset
        width: row.width - 2 * row.inset
        height: row.height
        scale: row.lifted && !row.reorder.reduceMotion ? 1.02 : row.landing ? 0.985 : 1
        transform: [
            Rotation {
                origin.x: row.reorder.anchor.x * inner.width
                origin.y: row.reorder.anchor.y * inner.height
                angle: row.grabbed ? row.reorder.tilt : 0
                Behavior on angle {
                    NumberAnimation { duration: Motion.duration(row.reorder.swayAnimation); easing: Motion.easing(row.reorder.swayAnimation) }
                }
            },
            Translate {
                x: row.grabbed ? row.reorder.drift : 0
                Behavior on x {
                    NumberAnimation { duration: Motion.duration(row.reorder.swayAnimation); easing: Motion.easing(row.reorder.swayAnimation) }
                }
            }
        ]

        Behavior on scale {
            NumberAnimation {
                readonly property var animation: row.landing || row.reorder.isLanding ? row.reorder.landingAnimation : row.reorder.liftAnimation
                duration: Motion.duration(animation)
                easing: Motion.easing(animation)
            }
        }
        Behavior on x {
            NumberAnimation { duration: Motion.duration(row.reorder.liftAnimation); easing: Motion.easing(row.reorder.liftAnimation) }
        }
        Behavior on width {
            NumberAnimation { duration: Motion.duration(row.reorder.liftAnimation); easing: Motion.easing(row.reorder.liftAnimation) }
        }

        // The lift card: there at once on pick-up, fading out on the drop.
        Item {
            id: liftCard
            objectName: "liftCard"
            anchors.fill: parent
            opacity: row.lifted ? 1 : 0
            Behavior on opacity {
                enabled: !row.lifted
                NumberAnimation { duration: Motion.duration(row.reorder.liftAnimation); easing.type: Easing.OutCubic }
            }

            ShadowRect {
                anchors.fill: parent
                radius: Theme.metrics.cornerRadiusMedium
                color: Qt.rgba(0, 0, 0, 0.22)
                blur: 12
                offsetY: 8
            }
            ShadowRect {
                anchors.fill: parent
                radius: Theme.metrics.cornerRadiusMedium
                color: Qt.rgba(0, 0, 0, 0.14)
                blur: 1.5
                offsetY: 1
            }
            Rectangle {
                anchors.fill: parent
                radius: Theme.metrics.cornerRadiusMedium
                color: Theme.colors.surfaceElevated
                border.color: Theme.colors.cardBorder
                border.width: Theme.metrics.borderWidth
            }
        }

        Item {
            id: card
            anchors.fill: parent
        }
    }

    HoverHandler {
        enabled: row.draggable
        cursorShape: row.grabbed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
    }

    DragHandler {
        id: dragHandler
        // The last values of the gesture: the release reports where it let go and how fast.
        property point lastTranslation
        property point lastVelocity
        property point lastScene
        target: null
        enabled: row.draggable
        dragThreshold: 4
        // Once the row is lifted a scrolling list around it may not take the
        // pointer away (it would at its own, larger threshold).
        grabPermissions: PointerHandler.CanTakeOverFromItems | PointerHandler.CanTakeOverFromHandlersOfDifferentType
        function report() {
            lastTranslation = Qt.point(activeTranslation.x, activeTranslation.y);
            lastVelocity = Qt.point(centroid.velocity.x, centroid.velocity.y);
            lastScene = centroid.scenePosition;
            row.reorder.change(row.key, centroid.pressPosition, lastTranslation, lastVelocity, lastScene);
        }
        onActiveTranslationChanged: {
            if (active)
                report();
        }
        onActiveChanged: {
            if (active)
                report();
            else if (!row.Window.window || !row.Window.window.active)
                row.reorder.cancel(row.key);
            else
                row.reorder.end(row.key, lastVelocity, lastScene, lastTranslation);
        }
        onCanceled: row.reorder.cancel(row.key)
    }

    Component.onCompleted: {
        reorder.prepare();
        if (reorder.frames)
            reorder.frames.setItem(key, row);
    }
    Component.onDestruction: {
        if (reorder.frames)
            reorder.frames.removeItem(key, row);
    }
}
