import QtQuick
import Vantle.Design
import Vantle.MainWindow
import Vantle.RemindersPage
import Vantle.RemindersCalendar
import Vantle.Scenes.RemindersPage

// The reminders page (reminders-calendar-chip-menu): calendar mode with the chip menu of Buy milk open (Edit, Flag, Delete).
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
    function openMenu() {
        const chip = root.named(view, "calendarChip-milk") as RemindersCalendarChip;
        chip.controller.openContextMenu("milk", chip, chip.width / 2, chip.height);
    }
    Connections {
        target: root.Window.window
        function onFrameSwapped() {
            if (root.driven)
                return;
            root.driven = true;
            root.openMenu();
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
