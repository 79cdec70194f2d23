import QtQuick
import Vantle.OnboardingKit

// The onboarding backdrop at the surface's full size, with the pointer over
// its lower right: the teal step's glow, the light under the pointer and the
// motes leaning toward it.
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
