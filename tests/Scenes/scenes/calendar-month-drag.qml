import QtQuick
import Vantle.Design
import Vantle.Calendar
import Vantle.Theming
import Vantle.Scenes.Calendar

// A chip carried across the month: "Gym" picked up on the 15th
// and held over the 18th, whose cell is outlined; the chip left behind is
// faded.
CanvasBackground {
    id: root
    implicitWidth: 1100
    implicitHeight: 760

    function chipTitled(item: Item, title: string): Item {
        if (item.objectName === "monthChip" && item.look && item.look.title === title)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = root.chipTitled(item.children[i], title);
            if (found)
                return found;
        }
        return null;
    }
    function drag() {
        const chip = root.chipTitled(month, "Gym");
        if (!chip || month.dragPayload.length > 0)
            return;
        // December 2026 starts on a Tuesday: the grid's cell n is December n.
        const target = 18;
        month.dragChip = chip.key;
        month.dragPayload = month.month.pickUpChip(chip.key);
        month.trackDrag(Qt.point(month.cellX(target) + month.cellWidth * 0.55, month.cellY(target) + month.cellHeight * 0.6));
    }

    Component.onCompleted: CalendarScene.page.appear()

    MonthView {
        id: month
        anchors.fill: parent
        anchors.margins: Theme.metrics.space(4)
        page: CalendarScene.page
    }
    // Once the data is on screen and laid out, as a pointer would find it.
    property bool started: false
    Connections {
        target: root.Window.window
        function onFrameSwapped() {
            if (root.started || month.month.chips.count === 0)
                return;
            root.started = true;
            root.drag();
        }
    }
}
