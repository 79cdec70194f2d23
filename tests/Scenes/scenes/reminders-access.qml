import QtQuick
import Vantle.Design
import Vantle.RemindersPage
import Vantle.Scenes.RemindersPage

// The reminders page (reminders-access): reminders access denied once loaded, the access card in place of the columns.
CanvasBackground {
    implicitWidth: 1240
    implicitHeight: 720

    RemindersRootView {
        anchors.fill: parent
        frame: RemindersPageScene.frame
        page: RemindersPageScene.page
    }
}
