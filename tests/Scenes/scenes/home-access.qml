import QtQuick
import Vantle.Design
import Vantle.Home
import Vantle.Scenes.HomePage

// Calendars and reminders without access: the access messages.
CanvasBackground {
    id: scene

    implicitWidth: 1180
    implicitHeight: 820

    HomeView {
        anchors.fill: parent
        page: HomePageScene.page
    }
}
