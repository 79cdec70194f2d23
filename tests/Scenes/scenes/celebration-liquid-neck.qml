import QtQuick
import Vantle.Celebrations
import Vantle.Design
import Vantle.Scenes

// The liquid drop 0.5 s into a celebration: the neck stretching out of the notch, the drop about to pinch off on a 1000 × 620 screen.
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
        SceneFocusCelebration.advance(root, 0.5);
    }
}
