import QtQuick
import Vantle.Celebrations
import Vantle.Design
import Vantle.Scenes

// The liquid drop 1.3 s into a celebration: the puddle, ripple and droplets of the splash on a 1000 × 620 screen.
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
        SceneFocusCelebration.advance(root, 1.3);
    }
}
