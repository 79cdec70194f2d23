import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.Calendar
import Vantle.Theming
import Vantle.Scenes.Calendar

// The week grid with its all-day lane sized to four rows by the user, and
// the lane handle's tooltip as hovering its bottom edge shows it.
CanvasBackground {
    id: root
    implicitWidth: 1100
    implicitHeight: 760

    function named(item: Item, name: string): Item {
        if (item.objectName === name)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = root.named(item.children[i], name);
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
    property bool shown: false
    Connections {
        target: root.Window.window
        function onFrameSwapped() {
            if (root.shown || week.week.blocks.count === 0)
                return;
            root.shown = true;
            const handle = root.named(week, "allDayResizeHandle");
            if (!handle)
                return;
            // As the pointer resting on the edge would, without the wait.
            handle.ToolTip.delay = 0;
            handle.ToolTip.show(handle.help);
        }
    }
}
