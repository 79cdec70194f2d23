import QtQuick
import Vantle.Design
import Vantle.Home
import Vantle.Scenes.HomePage

// The home page on today's day range over the sample data.
CanvasBackground {
    id: scene

    implicitWidth: 1180
    implicitHeight: 820

    HomeView {
        anchors.fill: parent
        page: HomePageScene.page
    }
}
