import QtQuick
import Vantle.Design
import Vantle.Home
import Vantle.Scenes.HomePage

// Another week: the cards named by their dates, day headers on the events card.
CanvasBackground {
    id: scene

    implicitWidth: 1180
    implicitHeight: 820

    HomeView {
        anchors.fill: parent
        page: HomePageScene.page
    }
}
