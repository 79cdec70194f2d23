import QtQuick
import Vantle.Celebrations
import Vantle.Design
import Vantle.Scenes

// The island bloom under reduced motion 0.8 s in: the plain black card faded and scaled in.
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
        stage: SceneFocusCelebration.stage("islandBloom", false, true, 1000, 620)
    }

    Component.onCompleted: {
        SceneFocusCelebration.advance(root, 0.8);
    }
}
