import QtQuick
import Vantle.Design
import Vantle.MainWindow
import Vantle.RemindersPage
import Vantle.Scenes.RemindersPage

// The reminders page (reminders-bulk-bar): Call the landlord, Buy milk and Pack the bags picked with Ctrl; the bulk bar at the column's foot.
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
