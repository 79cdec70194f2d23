import QtQuick
import Vantle.Celebrations
import Vantle.Design
import Vantle.Scenes

// The dealt card 0.45 s into a celebration on a 1000 × 620 screen: the card flying out of the notch, mid-turn, back up.
CanvasBackground {
    id: root
    implicitWidth: 1000
    implicitHeight: 620

    Rectangle {
        objectName: "sceneNotch"
        x: 400
        width: 200
        height: 32
        radius: 14
        color: "black"
    }
    FocusCelebrationView {
        id: view
        stage: SceneFocusCelebration.stage("dealtCard", false, false, 1000, 620)
    }

    Component.onCompleted: SceneFocusCelebration.advance(root, 0.45)
}
