import QtQuick
import Vantle.Celebrations
import Vantle.Design
import Vantle.Scenes

// The comet 1.95 s into a celebration on a 1000 × 620 screen: the card grown out of the first firework, whose sparks fall below it.
CanvasBackground {
    id: root
    implicitWidth: 1000
    implicitHeight: 620

    FocusCelebrationView {
        id: view
        stage: SceneFocusCelebration.stage("comet", false, false, 1000, 620)
    }

    Component.onCompleted: SceneFocusCelebration.advance(root, 1.95)
}
