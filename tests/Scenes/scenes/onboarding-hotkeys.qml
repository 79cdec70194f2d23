import QtQuick
import Vantle.Design
import Vantle.Settings

// The onboarding's hotkey step at its 480-point width: idle key caps and the
// notch's hotkey with nothing recorded.
Item {
    id: root
    implicitWidth: 560
    implicitHeight: 320

    CanvasBackground {
        anchors.fill: parent
    }
    OnboardingHotkeysPane {
        x: 40
        y: 40
        width: 480
    }
}
