import QtQuick
import Vantle.Design
import Vantle.MainWindow
import Vantle.RemindersPage
import Vantle.Scenes.RemindersPage

// The reminders page (reminders-calendar): calendar mode over the All view's reminders: the month of the fixture's day, one reminder without a date.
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
