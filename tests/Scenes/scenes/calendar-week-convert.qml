import QtQuick
import Vantle.Design
import Vantle.Calendar
import Vantle.Theming
import Vantle.Scenes.Calendar

// A timed block dragged up into the all-day lanes: "1:1 with Alex" from
// Wednesday 10:00 over Friday's lane shows as a bar there, the block it
// came from dimmed until the drop.
CanvasBackground {
    id: root
    implicitWidth: 1100
    implicitHeight: 760

    function blockTitled(item: Item, title: string): Item {
        if (item.objectName === "weekBlock" && item.look && item.look.title === title)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = root.blockTitled(item.children[i], title);
            if (found)
                return found;
        }
        return null;
    }
    function drag() {
        const block = root.blockTitled(week, "1:1 with Alex");
        const lanes = root.findLanes(week);
        if (!block || !lanes)
            return;
        const centre = block.mapToItem(week, block.width / 2, block.height / 2);
        const lane = lanes.mapToItem(week, 0, lanes.height / 2);
        const dx = 2 * week.dayWidth;
        const dy = lane.y - centre.y;
        week.measureFrames();
        week.week.moveBlock(block.key, dx / 2, dy / 2, centre.x + dx / 2, centre.y + dy / 2, false);
        week.week.moveBlock(block.key, dx, dy, centre.x + dx, lane.y, false);
    }
    function findLanes(item: Item): Item {
        if (item.objectName === "allDayLanes")
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = root.findLanes(item.children[i]);
            if (found)
                return found;
        }
        return null;
    }

    Component.onCompleted: CalendarScene.page.appear()

    WeekView {
        id: week
        anchors.fill: parent
        anchors.margins: Theme.metrics.space(4)
        page: CalendarScene.page
    }
    // Once the data is on screen and laid out, as a pointer would find it.
    property bool started: false
    Connections {
        target: root.Window.window
        function onFrameSwapped() {
            if (root.started || week.week.blocks.count === 0)
                return;
            root.started = true;
            root.drag();
        }
    }
}
