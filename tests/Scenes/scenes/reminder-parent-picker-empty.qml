import QtQuick
import Vantle.Design
import Vantle.ReminderBulkBar
import Vantle.Scenes.ReminderBulkBar

// "Move Into" with no reminder that can take subtasks.
CanvasBackground {
    implicitWidth: 1160
    implicitHeight: 300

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
