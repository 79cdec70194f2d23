import QtQuick
import Vantle.Design
import Vantle.MainWindow
import Vantle.RemindersPage
import Vantle.Scenes.RemindersPage

// The reminders page (reminders-page): the All view with a parent and its subtasks, every priority, a reminder whose list is gone; Call the landlord selected.
CanvasBackground {
    implicitWidth: 1240
    implicitHeight: 720

    RemindersRootView {
        anchors.fill: parent
        frame: RemindersPageScene.frame
        page: RemindersPageScene.page
        detailColumn: Component {
            ItemDetailColumn {}
        }
    }
}
