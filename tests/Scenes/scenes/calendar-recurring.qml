import QtQuick
import Vantle.Design
import Vantle.Calendar
import Vantle.Theming
import Vantle.Scenes.Calendar

// A repeating event dropped an hour later: the landed block waits while the
// dialog asks whether the change is for this occurrence or the ones after it.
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
    function drop() {
        const block = root.blockTitled(week, "Weekly sync");
        if (!block)
            return;
        const centre = block.mapToItem(week, block.width / 2, block.height / 2);
        const dy = week.hourHeight;
        week.measureFrames();
        week.week.moveBlock(block.key, 0, dy / 2, centre.x, centre.y + dy / 2, false);
        week.week.moveBlock(block.key, 0, dy, centre.x, centre.y + dy, false);
        week.week.finishDrag(block.key);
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
            root.drop();
        }
    }
}
