import QtQuick
import Vantle.Design
import Vantle.Home
import Vantle.Scenes.HomePage

// The Notes filter: only the notes card, the chip's title shown.
CanvasBackground {
    id: scene

    implicitWidth: 1180
    implicitHeight: 820

    HomeView {
        anchors.fill: parent
        page: HomePageScene.page
    }
}
