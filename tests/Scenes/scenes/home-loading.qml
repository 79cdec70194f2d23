import QtQuick
import Vantle.Design
import Vantle.Home
import Vantle.Scenes.HomePage

// Before the first load: the spinners, and no notes yet.
CanvasBackground {
    id: scene

    implicitWidth: 1180
    implicitHeight: 820

    HomeView {
        anchors.fill: parent
        active: false
        page: HomePageScene.page
    }
}
