import QtQuick
import Vantle.Design
import Vantle.Settings

// The onboarding's hotkey step after Ctrl+Alt+K was recorded: the caps show
// those keys and the hint says where to press them.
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
