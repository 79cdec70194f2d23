import QtQuick
import Vantle.Design
import Vantle.Home
import Vantle.Scenes.HomePage

// A day 400 days ahead selected: the strip centred on it.
CanvasBackground {
    id: scene

    implicitWidth: 1180
    implicitHeight: 820

    HomeView {
        anchors.fill: parent
        page: HomePageScene.page
    }
}
