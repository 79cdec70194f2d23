import QtQuick
import Vantle.Design
import Vantle.Home
import Vantle.Scenes.HomePage

// A day without events, reminders or notes: every card's empty state.
CanvasBackground {
    id: scene

    implicitWidth: 1180
    implicitHeight: 820

    HomeView {
        anchors.fill: parent
        page: HomePageScene.page
    }
}
