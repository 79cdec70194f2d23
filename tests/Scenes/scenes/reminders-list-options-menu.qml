import QtQuick
import Vantle.Design
import Vantle.RemindersPage
import Vantle.Scenes.RemindersPage

// The reminders page's list-options-menu, open over the canvas.
CanvasBackground {
    implicitWidth: 420
    implicitHeight: 360

    RemindersListOptionsButton { id: opener; x: 24; y: 24; frame: RemindersPageScene.frame }

    Timer {
        interval: 50
        running: true
        onTriggered: opener.clicked()
    }
}
