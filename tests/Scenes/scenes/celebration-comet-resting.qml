import QtQuick
import Vantle.Celebrations
import Vantle.Design
import Vantle.Scenes

// The comet 4.5 s into a celebration on a 1000 × 620 screen: every spark gone, the card at rest below the notch.
CanvasBackground {
    id: root
    implicitWidth: 1000
    implicitHeight: 620

    FocusCelebrationView {
        id: view
        stage: SceneFocusCelebration.stage("comet", false, false, 1000, 620)
    }

    Component.onCompleted: SceneFocusCelebration.advance(root, 4.5)
}
