import QtQuick
import QtQuick.Controls

// The invisible grip of an all-day lane's bottom edge, laid over the lane:
// an 8-point strip, 4 points inside the lane and 4 below it, that shows
// the row-resize pointer and, while hovered, the `help` tooltip. A vertical
// drag (measured in the window, since the strip moves as the lane grows)
// sets `dragHeight` to the lane's height at the drag's first change plus
// the distance moved, unclamped: the lane's sizing clamps it. At the end it
// emits `ended()` while `dragging` and `dragHeight` still hold the drag,
// then lets go; the caller stores the rows there.
Item {
    id: root

    // The lane's height as the lane shows it.
    property real laneHeight: 0
    // The provisional lane height while `dragging`.
    readonly property real dragHeight: root.startHeight + root.travel
    // A resize is in progress.
    readonly property bool dragging: root.startHeight >= 0
    property string help

    // The lane's height at the drag's first change; −1 between drags.
    property real startHeight: -1
    property real travel: 0

    signal ended()

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.bottomMargin: -4
    height: 8
    Accessible.ignored: true

    HoverHandler {
        id: hover
        cursorShape: Qt.SplitVCursor
    }

    DragHandler {
        id: drag
        target: null
        dragThreshold: 1
        onCentroidChanged: {
            if (!active)
                return;
            root.travel = centroid.scenePosition.y - centroid.scenePressPosition.y;
            if (root.startHeight < 0)
                root.startHeight = root.laneHeight;
        }
        onActiveChanged: {
            if (active || root.startHeight < 0)
                return;
            root.ended();
            root.startHeight = -1;
            root.travel = 0;
        }
    }

    ToolTip.text: root.help
    ToolTip.visible: hover.hovered && !root.dragging && root.help.length > 0
    ToolTip.delay: 600
}
