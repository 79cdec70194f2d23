import QtQuick
import Vantle.Design
import Vantle.MainWindow
import Vantle.RemindersPage
import Vantle.Scenes.RemindersPage

// The reminders page (reminders-tearoff-rail): Send weekly report, not picked, torn off and carried over Home in the collapsed lists rail; it alone waits as a ghost.
CanvasBackground {
    id: root

    implicitWidth: 1240
    implicitHeight: 720

    // Driven once the first frame is drawn, so every positioner has placed its rows.
    property bool driven: false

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
    function centre(item: Item): point {
        return item.mapToItem(null, item.width / 2, item.height / 2);
    }
    // The row's drag handler reports its gesture in steps, as a held pointer does.
    function carry(id: string, to: point, steps: int) {
        (root.named(view, "reminderRows") as ListView).forceLayout();
        const row = root.named(view, "reminderRowItem_" + id);
        const press = Qt.point(48, row.height / 2);
        const from = row.mapToItem(null, press.x, press.y);
        for (let step = 1; step <= steps; ++step) {
            const t = Qt.point((to.x - from.x) * step / steps, (to.y - from.y) * step / steps);
            RemindersPageScene.page.reorder.change(row.key, press, t, Qt.point(0, 0), Qt.point(from.x + t.x, from.y + t.y));
        }
    }
    function tear() {
        root.carry("report", root.centre(root.named(view, "railRow_home")), 8);
    }
    Connections {
        target: root.Window.window
        function onFrameSwapped() {
            if (root.driven)
                return;
            root.driven = true;
            root.tear();
        }
    }

    RemindersRootView {
        id: view
        anchors.fill: parent
        frame: RemindersPageScene.frame
        page: RemindersPageScene.page
        detailColumn: Component {
            ItemDetailColumn {}
        }
    }
}
