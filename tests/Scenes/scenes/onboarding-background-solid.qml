import QtQuick
import Vantle.OnboardingKit

// The backdrop of a solid theme (reduce transparency): the flat background
// colour alone, under a button so the render is not one flat colour.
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
    OnboardingPrimaryButton {
        anchors.centerIn: parent
        text: "Continue"
    }
}
