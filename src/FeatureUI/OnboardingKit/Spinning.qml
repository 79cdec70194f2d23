pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming

// Turns its content clockwise at one turn per `period` seconds, without
// easing; unrotated under reduce motion. Sized by its first child.
Item {
    id: root

    property real period: 4
    default property alias content: holder.data

    readonly property bool still: Theme.motion.reduceMotion || AmbientMotion.rests
    readonly property Item firstChild: holder.children.length > 0 ? holder.children[0] : null
    property real angle: 0

    implicitWidth: firstChild ? firstChild.implicitWidth : 0
    implicitHeight: firstChild ? firstChild.implicitHeight : 0

    Item {
        id: holder
        objectName: "spinningContent"
        anchors.fill: parent
        rotation: root.still ? 0 : root.angle
    }

    NumberAnimation {
        target: root
        property: "angle"
        from: 0
        to: 360
        duration: root.period * 1000
        loops: Animation.Infinite
        running: !root.still && root.visible && root.period > 0
    }
}
