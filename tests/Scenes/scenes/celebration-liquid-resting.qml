import QtQuick
import Vantle.Celebrations
import Vantle.Design
import Vantle.Scenes

// The liquid drop 2.6 s into a celebration: the black card at rest below the notch on a 1000 × 620 screen.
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
        stage: SceneFocusCelebration.stage("liquidDrop", false, false, 1000, 620)
    }

    Component.onCompleted: {
        SceneFocusCelebration.advance(root, 2.6);
    }
}
