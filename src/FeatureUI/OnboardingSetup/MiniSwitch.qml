import QtQuick
import Vantle.Design
import Vantle.Theming

// The miniature's 30 × 17 switch: the knob springs between the ends and the
// track cross-fades to the accent.
Item {
    id: root

    property bool isOn: false
    readonly property var spring: Motion.spring(0.25, 0.75)

    implicitWidth: 30
    implicitHeight: 17

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.isOn ? Theme.colors.accent : Qt.alpha(Theme.colors.textTertiary, 0.35)
        Behavior on color { ColorAnimation { duration: Motion.duration(root.spring) } }
    }
    Rectangle {
        objectName: "miniSwitchKnob"
        width: 13
        height: 13
        radius: 6.5
        y: 2
        x: root.isOn ? root.width - width - 2 : 2
        color: "white"
        Behavior on x { NumberAnimation { duration: Motion.duration(root.spring); easing: Motion.easing(root.spring) } }
    }
}
