pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming

// The check mark and ring of dots laid over a sheet after a save. It takes
// no input (clicks reach the sheet), and draws nothing unless it is active
// and micro-animations are on.
Item {
    id: root

    property bool isActive: false
    readonly property bool shows: root.isActive && Theme.motion.enableMicroAnimations
    readonly property var hues: ["purple", "indigo", "blue", "teal", "green", "yellow", "orange", "red", "pink", "gray"]

    implicitWidth: 96
    implicitHeight: 96
    enabled: false

    Item {
        id: burst
        objectName: "burstContent"
        anchors.centerIn: parent
        visible: opacity > 0
        opacity: root.shows ? 1 : 0
        Behavior on opacity {
            NumberAnimation { duration: Motion.duration(Theme.motion.quick); easing: Motion.easing(Theme.motion.quick) }
        }

        Symbol {
            anchors.centerIn: parent
            name: "checkmark.circle.fill"
            pointSize: 44
            color: Theme.colors.success
            scale: root.shows ? 1 : 0.00001
            Behavior on scale {
                NumberAnimation { duration: Motion.duration(Theme.motion.quick); easing: Motion.easing(Theme.motion.quick) }
            }
        }
        Repeater {
            model: 8
            delegate: Rectangle {
                required property int index
                width: 6
                height: 6
                radius: 3
                x: 36 * Math.cos(index * Math.PI / 4) - 3
                y: 36 * Math.sin(index * Math.PI / 4) - 3
                color: Theme.palette.color(root.hues[index % root.hues.length])
            }
        }
    }
}
