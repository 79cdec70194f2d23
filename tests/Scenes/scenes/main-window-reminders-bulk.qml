import QtQuick
import Vantle.App

// The assembled main window on Today of the reminders section with three of its reminders picked: the bulk bar at the column's foot.
MainWindowScene {
    id: scene
    implicitWidth: 1520
    implicitHeight: 860

    // The rows come when the page has loaded: pick the first three then, as
    // a click and two Ctrl-clicks would.
    function rowIDs(item, found) {
        if (item.objectName.startsWith("reminderRowItem_"))
            found.push(item.objectName.substring(16));
        for (let i = 0; i < item.children.length; ++i)
            found = scene.rowIDs(item.children[i], found);
        return found;
    }
    function rootView(item) {
        if (item.objectName === "remindersRootView")
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = scene.rootView(item.children[i]);
            if (found)
                return found;
        }
        return null;
    }
    SequentialAnimation {
        id: picking
        running: true
        loops: Animation.Infinite
        PauseAnimation { duration: 100 }
        ScriptAction {
            script: {
                const view = scene.rootView(scene);
                const ids = view ? scene.rowIDs(view, []) : [];
                if (ids.length < 3)
                    return;
                const page = view.page;
                page.handleRowClick(ids[0], Qt.NoModifier);
                page.handleRowClick(ids[1], Qt.ControlModifier);
                page.handleRowClick(ids[2], Qt.ControlModifier);
                picking.running = false;
            }
        }
    }
}
