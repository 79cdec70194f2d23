import QtQuick
import Vantle.Celebrations
import Vantle.Design
import Vantle.Scenes

// The island bloom 0.6 s into a celebration: the notch stretched into a pill hanging from the top edge.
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
        stage: SceneFocusCelebration.stage("islandBloom", false, false, 1000, 620)
    }

    Component.onCompleted: {
        SceneFocusCelebration.advance(root, 0.6);
    }
}
