import QtQuick
import Vantle.Theming

// One edge of a timeline block: a strip along its top or bottom that
// resizes it (a 2-point pull starts, taking the press from the block's own
// handlers), with a small capsule shown while `shown`. The strip takes
// drags whether or not its mark shows. Positions are scene positions.
Item {
    id: root

    property bool topEdge: true
    property bool shown: false
    property real blockHeight: 0
    // The mark stands a point inside the strip's outer edge, else in its middle.
    property bool markAtEdge: false
    // The strip gives its own row-resize cursor, else (false, read once at
    // creation) the block under it does: a grid of many blocks then keeps no
    // hover handler per strip for each pointer move and frame to visit.
    property bool ownsHover: true
    readonly property alias active: pull.active

    signal started()
    signal moved(point scenePosition, point scenePressPosition)
    signal ended()
    signal canceled()

    height: Math.min(root.blockHeight / 3, Theme.metrics.space(2))
    y: root.topEdge ? 0 : root.blockHeight - height
    z: 3
    Accessible.ignored: true

    Rectangle {
        x: (root.width - width) / 2
        y: !root.markAtEdge ? (root.height - height) / 2 : root.topEdge ? 1 : root.height - height - 1
        width: 22
        height: 3
        radius: 1.5
        color: Qt.rgba(Theme.colors.textSecondary.r, Theme.colors.textSecondary.g, Theme.colors.textSecondary.b, root.shown ? 0.6 : 0)
    }
    Component.onCompleted: {
        if (root.ownsHover)
            edgeHover.createObject(root);
    }
    Component {
        id: edgeHover
        HoverHandler {
            cursorShape: Qt.SizeVerCursor
        }
    }
    DragHandler {
        id: pull
        target: null
        dragThreshold: 2
        grabPermissions: PointerHandler.CanTakeOverFromAnything
        onActiveChanged: active ? root.started() : root.ended()
        onCentroidChanged: {
            if (active)
                root.moved(centroid.scenePosition, centroid.scenePressPosition);
        }
        onCanceled: root.canceled()
    }
}
