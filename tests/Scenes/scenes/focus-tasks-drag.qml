import QtQuick
import Vantle.Theming
import Vantle.Design
import Vantle.Focus
import Vantle.Scenes.Focus
import Vantle.Scenes.FocusTasks

// The focus page with a task's card carried over the drop zone: the row
// left behind dimmed with its dashed outline, the zone in its accent look
// with the placeholder on top, the card at a slot's size.
Rectangle {
    id: root

    color: Theme.colors.background
    implicitWidth: 1100
    implicitHeight: 720

    CanvasBackground {
        anchors.fill: parent
    }
    FocusModeView {
        id: page
        anchors.fill: parent
        timer: FocusScenes.idle
        timerMinutes: 25
        board: FocusTasksScenes.board("tasks")
    }
    // Once laid out: from the row to the middle of the zone.
    Timer {
        interval: 50
        running: true
        onTriggered: {
            const zone = page.board.drag.frames.frame("slot");
            const row = page.board.drag.frames.frame("row/call");
            FocusTasksScenes.carry(page.board, "call", Qt.point(row.x + row.width / 2, row.y + row.height / 2),
                Qt.point(zone.x + zone.width / 2, zone.y + zone.height / 2));
        }
    }
}
