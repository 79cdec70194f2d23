import QtQuick
import Vantle.Design
import Vantle.ReminderBulkBar
import Vantle.Scenes.ReminderBulkBar

// The bulk bar's List menu open: two accounts' headings over their lists.
CanvasBackground {
    implicitWidth: 1160
    implicitHeight: 420

    ReminderBulkBar {
        id: bar
        y: 24
        width: parent.width
        menus: ReminderBulkBarScene.menus
    }
    Timer {
        interval: 50
        running: true
        onTriggered: (bar.findControl("list") as ReminderBulkControl).button.clicked()
    }
}
