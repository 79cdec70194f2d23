import QtQuick
import Vantle.Design
import Vantle.Calendar
import Vantle.Theming
import Vantle.Scenes.Calendar

// A move under way in the week grid: "Design review" carried from Wednesday
// 9:00 to Thursday 10:30, drawn with its shadow over the other blocks and
// selected; the button is still down.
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
        const block = root.blockTitled(week, "Design review");
        if (!block)
            return;
        const centre = block.mapToItem(week, block.width / 2, block.height / 2);
        const dx = week.dayWidth;
        const dy = 1.5 * week.hourHeight;
        week.measureFrames();
        week.week.moveBlock(block.key, dx / 2, dy / 2, centre.x + dx / 2, centre.y + dy / 2, false);
        week.week.moveBlock(block.key, dx, dy, centre.x + dx, centre.y + dy, false);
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
