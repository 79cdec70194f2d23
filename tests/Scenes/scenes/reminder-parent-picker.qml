import QtQuick
import Vantle.Design
import Vantle.ReminderBulkBar
import Vantle.Scenes.ReminderBulkBar

// "Move Into": the candidates with their lists, a long title cut at its end.
CanvasBackground {
    implicitWidth: 1160
    implicitHeight: 460

    ReminderBulkBar {
        id: bar
        y: 24
        width: parent.width
        menus: ReminderBulkBarScene.menus
    }
    Timer {
        interval: 50
        running: true
        onTriggered: (bar.findControl("parent") as ReminderBulkControl).parentRequested()
    }
}
