import QtQuick
import Vantle.Design
import Vantle.RemindersCalendar
import Vantle.Scenes.RemindersCalendarMove

// A block carried up into the all-day lane: "Team retro" taken from Monday
// 11:00 and held over Friday's lane column, which lights as the drop target;
// a drop there would leave it date-only on Friday. No column outlines a time.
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
        const lane = root.named(view, "laneColumn-2026-12-18");
        // Once the week is laid out and scrolled to its opening hour.
        const grid = root.named(view, "hourGrid");
        if (!block || !lane || block.height <= 0 || lane.width <= 0 || !grid || grid.contentY <= 0
                || root.named(view, "gridColumn-2026-12-14").x <= 0)
            return false;
        const frame = block.mapToItem(view, 0, 0);
        // Held by its top, so the copy hangs below the pointer and the lit lane day shows.
        const press = Qt.point(frame.x + block.width / 2, frame.y + 6);
        view.dayDrag.beginGridMove("retro", "2026-12-14", false, Qt.rect(frame.x, frame.y, block.width, block.height), press);
        const to = lane.mapToItem(view, lane.width * 0.6, lane.height - 4);
        for (let step = 1; step <= 4; ++step)
            view.dayDrag.updateGridMove(Qt.point(press.x + (to.x - press.x) * step / 4, press.y + (to.y - press.y) * step / 4));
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
