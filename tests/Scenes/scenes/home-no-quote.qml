import QtQuick
import Vantle.Design
import Vantle.Home
import Vantle.Scenes.HomePage

// Quotes off: the greeting sits directly above the quick actions.
CanvasBackground {
    id: scene

    implicitWidth: 1180
    implicitHeight: 820

    HomeView {
        anchors.fill: parent
        page: HomePageScene.page
    }
}
