import QtQuick
import Vantle.Celebrations

// What the celebration window shows for a stage: the request's style over
// the whole canvas, origin at the screen's top left. The style "off" shows
// nothing and ends the celebration as soon as it is shown. The style is
// read once: a stage's request never changes.
Item {
    id: root

    required property FocusCelebrationStage stage

    width: stage.canvasSize.width
    height: stage.canvasSize.height

    Loader {
        id: style
        objectName: "celebrationStyle"
        anchors.fill: parent
        // The island-bloom style deals the card until it has a view of its own.
        source: root.stage.style === "off" ? "FocusCelebrationNone.qml" : root.stage.style === "comet" ? "CometCelebrationView.qml" : root.stage.style === "liquidDrop" ? "LiquidDropCelebrationView.qml" : root.stage.style === "islandBloom" ? "IslandBloomCelebrationView.qml" : "DealtCardCelebrationView.qml"
        onLoaded: (style.item as FocusCelebrationStyleView).stage = root.stage
    }
}
