pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming

// The marker of the check to do next: a dot with a ring that grows from it
// and fades, once every 1.6 s; a still, smaller ring under reduce motion.
Item {
    id: root

    property color color: Theme.colors.accent
    property real phase
    readonly property bool still: Theme.motion.reduceMotion || AmbientMotion.rests

    implicitWidth: 20
    implicitHeight: 20
    Accessible.ignored: true

    Rectangle {
        objectName: "pulsingRing"
        anchors.centerIn: parent
        width: root.width
        height: root.height
        radius: width / 2
        color: Qt.rgba(root.color.r, root.color.g, root.color.b, root.still ? 0.15 : 0.25)
        scale: root.still ? 0.8 : 0.4 + root.phase
        opacity: root.still ? 1 : 1 - root.phase
    }
    Rectangle {
        anchors.centerIn: parent
        width: 10
        height: 10
        radius: 5
        color: root.color
    }
    NumberAnimation on phase {
        running: !root.still && root.visible
        from: 0
        to: 1
        duration: 1600
        loops: Animation.Infinite
    }
}
