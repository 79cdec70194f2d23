pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming
import Vantle.OnboardingKit

// Shifts its content toward the pointer while the pointer is over it, by at
// most 0.7 × maxAngle points per axis, with an optional white spotlight under
// the pointer inside the content's rounded outline; both glide after the
// pointer and back to rest on leave. Nothing rotates. The pointer is tracked
// over the resting frame, so the shift never feeds back. Sized by its first
// child; clicks reach the content.
Item {
    id: root

    property real maxAngle: 8
    property real cornerRadius: 0
    property bool spotlight: false
    default property alias content: holder.data

    readonly property Item firstChild: holder.children.length > 0 ? holder.children[0] : null
    readonly property bool hasPointer: hover.hovered
    readonly property point pointer: hover.point.position
    readonly property point normalizedOffset: OnboardingLook.tiltOffset(root.hasPointer, root.pointer, Qt.size(root.width, root.height),
        Theme.motion.reduceMotion)
    readonly property var spring: Motion.spring(0.35, 0.75)

    // The spring moves these after their targets.
    property real shiftX: root.normalizedOffset.x * root.maxAngle * 0.7
    property real shiftY: root.normalizedOffset.y * root.maxAngle * 0.7
    Behavior on shiftX { NumberAnimation { duration: Motion.duration(root.spring); easing: Motion.easing(root.spring) } }
    Behavior on shiftY { NumberAnimation { duration: Motion.duration(root.spring); easing: Motion.easing(root.spring) } }

    implicitWidth: firstChild ? firstChild.implicitWidth : 0
    implicitHeight: firstChild ? firstChild.implicitHeight : 0

    HoverHandler {
        id: hover
    }

    Item {
        id: shifted
        objectName: "tiltContent"
        width: root.width
        height: root.height
        x: root.shiftX
        y: root.shiftY

        Item {
            id: holder
            anchors.fill: parent
        }

        Item {
            id: light
            objectName: "tiltSpotlight"
            anchors.fill: parent
            enabled: false
            Accessible.ignored: true
            opacity: root.spotlight && root.hasPointer ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: Motion.duration(root.spring); easing: Motion.easing(root.spring) } }
            property real lightX: root.pointer.x
            property real lightY: root.pointer.y
            Behavior on lightX { NumberAnimation { duration: Motion.duration(root.spring); easing: Motion.easing(root.spring) } }
            Behavior on lightY { NumberAnimation { duration: Motion.duration(root.spring); easing: Motion.easing(root.spring) } }
            layer.enabled: visible
            layer.effect: MaskEffect {
                maskSource: Rectangle {
                    width: light.width
                    height: light.height
                    radius: root.cornerRadius
                }
            }
            RadialGlow {
                anchors.fill: parent
                color: Qt.rgba(1, 1, 1, Theme.isDark ? 0.12 : 0.35)
                // Centred by the pointer's share of the size (a divisor of at
                // least 1 before the first layout).
                center: Qt.point(light.lightX / Math.max(root.width, 1) * root.width, light.lightY / Math.max(root.height, 1) * root.height)
                radius: 0.7 * Math.max(root.width, root.height)
            }
        }
    }
}
