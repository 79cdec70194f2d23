import QtQuick
import Vantle.Celebrations
import Vantle.Design
import Vantle.Scenes

// The liquid drop dragged up and to the right at rest: stretched along its motion, leaning, its shadow deeper on a 1000 × 620 screen.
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
    LiquidDropCelebrationView {
        id: view
        stage: SceneFocusCelebration.stage("liquidDrop", false, false, 1000, 620)
    }

    Component.onCompleted: {
        SceneFocusCelebration.advance(root, 2.6);
        const drop = view.model;
        drop.dragChanged(Qt.point(40, -20));
        SceneFocusCelebration.advance(root, 2.64);
        drop.dragChanged(Qt.point(90, -50));
        SceneFocusCelebration.advance(root, 2.7);
    }
}
