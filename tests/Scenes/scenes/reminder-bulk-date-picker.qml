import QtQuick
import Vantle.Design
import Vantle.ReminderBulkBar
import Vantle.Scenes.ReminderBulkBar

// "Choose Date…" of the bulk bar's due menu: the month of now, no day marked.
CanvasBackground {
    implicitWidth: 1160
    implicitHeight: 520

    ReminderBulkBar {
        id: bar
        y: 24
        width: parent.width
        menus: ReminderBulkBarScene.menus
    }
    Timer {
        interval: 50
        running: true
        onTriggered: {
            ReminderBulkBarScene.menus.menuRows("due");
            (bar.findControl("due") as ReminderBulkControl).dateRequested();
        }
    }
}
