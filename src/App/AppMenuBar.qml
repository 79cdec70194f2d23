pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Style
import Vantle.App

// The main window's menus, built from the command table (AppCommands): one
// menu per group, items in the table's order with their keys; enabled states
// follow the table.
MenuBar {
    id: root

    Component {
        id: menuComponent
        // Wide enough for the longest title beside the longest keys.
        Menu { implicitWidth: 280 }
    }

    Component {
        id: separatorComponent
        MenuSeparator {}
    }

    Component {
        id: itemComponent
        MenuItem {
            id: item

            required property var command

            objectName: "command." + item.command.id
            action: Action {
                text: item.command.title
                // A page claiming the keys takes them from the command.
                shortcut: AppCommands.revision >= 0 ? AppCommands.keysOf(item.command.id) : ""
                enabled: AppCommands.revision >= 0 && AppCommands.isEnabled(item.command.id)
                onTriggered: AppCommands.trigger(item.command.id)
            }
            shortcutText: AppCommands.revision >= 0 ? AppCommands.shortcutTextOf(item.command.id) : ""
        }
    }

    // The menus come at once (the bar shows their titles); their items,
    // each with its action and keys, once the window has shown its first
    // frame, or when a menu opens before that. Making them is a good part of
    // the window's start, and nobody opens a menu or presses a key within
    // the first frame.
    property bool itemsMade: false

    function makeItems() {
        if (root.itemsMade || !AppCommands)
            return;
        root.itemsMade = true;
        for (let index = 0; index < root.count; ++index)
            root.fill(root.menuAt(index));
    }

    function fill(menu: Menu) {
        for (const row of AppCommands.menuRows(menu.title))
            menu.addItem(row.separator ? separatorComponent.createObject(root) : itemComponent.createObject(root, { command: row }));
    }

    Connections {
        target: root.Window.window
        enabled: !root.itemsMade
        function onFrameSwapped() {
            itemsTimer.start();
        }
    }
    // A turn after the frame's own notice, which other listeners (the
    // start's "First frame" log) take first.
    Timer {
        id: itemsTimer
        interval: 0
        onTriggered: root.makeItems()
    }

    Component.onCompleted: {
        if (!AppCommands)
            return;
        for (const title of AppCommands.menus) {
            const menu = menuComponent.createObject(root, { title: title });
            menu.aboutToShow.connect(root.makeItems);
            root.addMenu(menu);
        }
    }
}
