pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming

// Swings its content between (−x, −y) and (x, y) points, there and back in
// `period` seconds, eased; stands at rest under reduce motion. Sized by its
// first child.
Item {
    id: root

    property real xReach: 0
    property real yReach: 0
    property real period: 2
    default property alias content: holder.data

    readonly property bool still: Theme.motion.reduceMotion || AmbientMotion.rests
    readonly property Item firstChild: holder.children.length > 0 ? holder.children[0] : null
    property real phase: -1

    implicitWidth: firstChild ? firstChild.implicitWidth : 0
    implicitHeight: firstChild ? firstChild.implicitHeight : 0

    Item {
        id: holder
        objectName: "swayingContent"
        width: root.width
        height: root.height
        x: root.still ? 0 : root.phase * root.xReach
        y: root.still ? 0 : root.phase * root.yReach
    }

    SequentialAnimation {
        running: !root.still && root.visible && root.period > 0
        loops: Animation.Infinite
        onStarted: root.phase = -1
        NumberAnimation {
            target: root; property: "phase"; to: 1; duration: root.period * 500
            easing.type: Easing.BezierSpline; easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1]
        }
        NumberAnimation {
            target: root; property: "phase"; to: -1; duration: root.period * 500
            easing.type: Easing.BezierSpline; easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1]
        }
    }
}
