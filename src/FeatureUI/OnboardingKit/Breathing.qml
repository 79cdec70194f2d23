pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming

// Pulses its content's scale between 1 − amplitude and 1 + amplitude, one
// breath per `period` seconds, eased; stands at scale 1 under reduce motion.
// Sized by its first child.
Item {
    id: root

    property real amplitude: 0.05
    property real period: 2
    default property alias content: holder.data

    readonly property bool still: Theme.motion.reduceMotion || AmbientMotion.rests
    readonly property Item firstChild: holder.children.length > 0 ? holder.children[0] : null
    property real phaseScale: 1 - root.amplitude

    implicitWidth: firstChild ? firstChild.implicitWidth : 0
    implicitHeight: firstChild ? firstChild.implicitHeight : 0

    Item {
        id: holder
        objectName: "breathingContent"
        anchors.fill: parent
        scale: root.still ? 1 : root.phaseScale
    }

    SequentialAnimation {
        running: !root.still && root.visible && root.period > 0
        loops: Animation.Infinite
        onStarted: root.phaseScale = 1 - root.amplitude
        NumberAnimation {
            target: root; property: "phaseScale"; to: 1 + root.amplitude; duration: root.period * 500
            easing.type: Easing.BezierSpline; easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1]
        }
        NumberAnimation {
            target: root; property: "phaseScale"; to: 1 - root.amplitude; duration: root.period * 500
            easing.type: Easing.BezierSpline; easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1]
        }
    }
}
