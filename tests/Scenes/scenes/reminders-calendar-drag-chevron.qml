import QtQuick
import Vantle.Design
import Vantle.RemindersCalendar
import Vantle.Scenes.RemindersCalendar

// A drag resting on the next week's arrow: "Water the plants" picked up in
// Wednesday's lane and carried onto the arrow, which is lit with its accent
// ring and enlarged; the card shrinks and dims over it, and no day is lit.
// Its own chip stays dimmed and dashed in the lane.
CanvasBackground {
    id: root

    implicitWidth: 1100
    implicitHeight: 620

    property bool started: false

    function find(item, name) {
        if (item.objectName === name)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = root.find(item.children[i], name);
            if (found)
                return found;
        }
        return null;
    }
    // Once the first frame has laid the calendar out.
    function hold() {
        const chip = root.find(root.find(view, "laneColumn-2026-12-16"), "calendarChip-r1");
        const arrow = root.find(view, "nextPeriod");
        const frame = chip.mapToItem(view, 0, 0);
        const press = Qt.point(frame.x + 24, frame.y + chip.height / 2);
        view.dayDrag.beginDrag("r1", "lane", false, Qt.rect(frame.x, frame.y, chip.width, chip.height), press);
        view.dayDrag.updateDrag(Qt.point(press.x + 160, press.y - 20));
        const target = arrow.mapToItem(view, arrow.width / 2, arrow.height / 2);
        view.dayDrag.updateDrag(Qt.point(target.x - 2, target.y + 2));
        CalendarScene.holdThePage(view.controller);
    }

    Connections {
        target: root.Window.window
        function onFrameSwapped() {
            if (root.started)
                return;
            root.started = true;
            root.hold();
        }
    }

    RemindersCalendarView {
        id: view
        anchors.fill: parent
        host: CalendarScene.host
    }
}
