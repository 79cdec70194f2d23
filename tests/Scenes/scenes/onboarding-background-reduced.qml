import QtQuick
import Vantle.OnboardingKit

// The backdrop under reduce motion: the mesh at its t = 0 arrangement, the
// motes at rest (still leaning toward the pointer), no pointer light.
Item {
    implicitWidth: 1040
    implicitHeight: 700

    OnboardingPointer {
        id: pointer
        Component.onCompleted: pointer.moveTo(Qt.point(760, 470))
    }
    OnboardingBackground {
        anchors.fill: parent
        hue: "teal"
        pointer: pointer
    }
}
