import QtQuick
import Vantle.Design
import Vantle.RemindersCalendar
import Vantle.Scenes.RemindersCalendarMove

// The week's hour grid mid-move: "Team retro" (Monday 11:00 to 12:00) picked
// up by its middle and carried to Thursday, 1.4 hours lower (12:24, which
// snaps to 12:30). Its place on Monday stands empty, Thursday's column
// outlines the landing at 12:30 to 13:30, and the lifted copy, a little
// right of it under the pointer, shows those times.
CanvasBackground {
    id: root

    implicitWidth: 1000
    implicitHeight: 700

    function named(item, name) {
        if (item.objectName === name)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = root.named(item.children[i], name);
            if (found)
                return found;
        }
        return null;
    }
    function carry() {
        const block = root.named(view, "gridBlock-retro");
        const column = root.named(view, "gridColumn-2026-12-14");
        // Once the week is laid out and scrolled to its opening hour.
        const grid = root.named(view, "hourGrid");
        if (!block || !column || block.height <= 0 || !grid || grid.contentY <= 0
                || root.named(view, "gridColumn-2026-12-14").x <= 0)
            return false;
        const frame = block.mapToItem(view, 0, 0);
        const press = Qt.point(frame.x + block.width / 2, frame.y + block.height / 2);
        view.dayDrag.beginGridMove("retro", "2026-12-14", false, Qt.rect(frame.x, frame.y, block.width, block.height), press);
        const by = Qt.point(3.3 * column.width, 1.4 * block.height);
        for (let step = 1; step <= 4; ++step)
            view.dayDrag.updateGridMove(Qt.point(press.x + by.x * step / 4, press.y + by.y * step / 4));
        return true;
    }

    RemindersCalendarView {
        id: view
        anchors.fill: parent
        host: MoveScene.host
    }
    Timer {
        interval: 20
        repeat: true
        running: true
        onTriggered: if (root.carry()) stop()
    }
}
