import QtQuick
import Vantle.Design
import Vantle.MainWindow
import Vantle.RemindersPage
import Vantle.Scenes.RemindersPage

// The reminders page (reminders-calendar-completed): calendar mode over the Completed view: Book the ferry and the subtask Send invitations.
CanvasBackground {
    id: root

    implicitWidth: 1240
    implicitHeight: 720

    RemindersRootView {
        id: view
        anchors.fill: parent
        frame: RemindersPageScene.frame
        page: RemindersPageScene.page
        detailColumn: Component {
            ItemDetailColumn {}
        }
    }
}
