import QtQuick
import Vantle.Design
import Vantle.Theming
import Vantle.RemindersCalendar
import Vantle.Scenes.RemindersCalendar

// The week's hour grid mid-resize: "Lunch with Sam" (Wednesday 12:30 to
// 13:15) has its due edge pulled to 14:15, so it stands lifted above the
// overlapping design review with a shadow, the selected look and both
// handle marks, while the others keep their places.
CanvasBackground {
    id: root

    implicitWidth: 1100
    implicitHeight: 820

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
    // Once the first frame has laid the grid out.
    function resize() {
        const column = root.find(view, "gridColumn-2026-12-16");
        const origin = column.mapToItem(view, 0, 0);
        const hour = Theme.metrics.rowHeight * 1.7;
        view.controller.hoverGridBlock("r16", true);
        view.dayDrag.resizeBlock("r16", "2026-12-16", false, Qt.point(origin.x + 20, origin.y + 14.25 * hour));
    }

    Connections {
        target: root.Window.window
        function onFrameSwapped() {
            if (root.started)
                return;
            root.started = true;
            root.resize();
        }
    }

    RemindersCalendarView {
        id: view
        anchors.fill: parent
        host: CalendarScene.host
    }
}
