import QtQuick
import Vantle.Design
import Vantle.RemindersPage
import Vantle.Scenes.RemindersPage

// The reminders page's list-menu, open over the canvas.
CanvasBackground {
    implicitWidth: 420
    implicitHeight: 360

    RemindersListMenu { id: opener; frame: RemindersPageScene.frame; listID: "trip" }

    Timer {
        interval: 50
        running: true
        onTriggered: opener.popup(24, 24)
    }
}
