import QtQuick
import Vantle.Design
import Vantle.Home
import Vantle.Scenes.HomePage

// The month range in a window below 780 wide: the cards stacked, 440 high each.
CanvasBackground {
    id: scene

    implicitWidth: 760
    implicitHeight: 1000

    HomeView {
        anchors.fill: parent
        page: HomePageScene.page
    }
}
