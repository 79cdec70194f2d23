import QtQuick
import Vantle.Design
import Vantle.MainWindow
import Vantle.RemindersPage
import Vantle.Scenes.RemindersPage

// The reminders page (reminders-detail-pane): two accounts, tags, a list with an unreadable colour and one with a long name; Groceries selected.
CanvasBackground {
    implicitWidth: 1240
    implicitHeight: 720

    RemindersRootView {
        anchors.fill: parent
        frame: RemindersPageScene.frame
        detailColumn: Component {
            ItemDetailColumn {}
        }
    }
}
