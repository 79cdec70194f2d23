import QtQuick
import Vantle.Celebrations
import Vantle.Design
import Vantle.Scenes

// Reduced motion: the card fades in face up, the ring already full, with no
// flight, flip or confetti; 0.2 s in, after a break.
CanvasBackground {
    id: root
    implicitWidth: 1000
    implicitHeight: 620

    Rectangle {
        x: 400
        width: 200
        height: 32
        radius: 14
        color: "black"
    }
    FocusCelebrationView {
        stage: SceneFocusCelebration.stage("dealtCard", true, true, 1000, 620)
    }

    Component.onCompleted: SceneFocusCelebration.advance(root, 0.2)
}
