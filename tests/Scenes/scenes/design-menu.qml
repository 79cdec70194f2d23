import QtQuick
import QtQuick.Controls
import Vantle.Design

// A menu of the controls style: symbols, a shortcut, a separator, a
// disabled and a destructive item, and an open submenu beside it.
CanvasBackground {
    id: root

    implicitWidth: 620
    implicitHeight: 400

    Menu {
        id: menu
        closePolicy: Popup.NoAutoClose
        MenuItem { text: "New Event"; icon.name: "calendar"; shortcutText: "Ctrl+N" }
        MenuItem { text: "Copy"; icon.name: "doc.on.doc"; shortcutText: "Ctrl+C" }
        MenuItem { text: "Paste"; icon.name: "doc.on.clipboard"; shortcutText: "Ctrl+V"; enabled: false }
        Menu {
            id: share
            title: "Move to"
            closePolicy: Popup.NoAutoClose
            MenuItem { text: "Work"; icon.name: "briefcase" }
            MenuItem { text: "Home"; icon.name: "house" }
            MenuItem { text: "Personal"; checkable: true; checked: true }
        }
        MenuSeparator {}
        MenuItem { text: "Delete"; icon.name: "trash"; shortcutText: "Del"; destructive: true }
    }

    Component.onCompleted: {
        menu.popup(root, 40, 40);
        menu.currentIndex = 1;
    }
    // The submenu opens from its entry, once the menu has laid its rows out.
    Timer {
        interval: 0
        running: true
        onTriggered: menu.itemAt(3).triggered()
    }
}
