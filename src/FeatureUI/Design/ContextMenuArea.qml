import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.Theming

// An item with a context menu, as its content's parent: a right press
// (with any modifier keys) opens `menu` at the pointer; the Menu key or
// Shift+F10, while the item or a child has the focus, opens it at the
// item's centre. While that menu is open — from the moment it opens to its
// `closed` — the item is lit with ContextMenuTargetHighlight; a press that
// opens no menu lights nothing. Left clicks, with Ctrl or without, are the
// item's own: on Linux Ctrl-click selects.
Item {
    id: root

    // The item's own menu; null for none.
    property Menu menu: null
    // The highlight's corners: cornerRadiusMedium for rows, cornerRadiusSmall for chips.
    property real cornerRadius: Theme.metrics.cornerRadiusMedium
    // The item's menu is open and the item is lit.
    readonly property bool menuOpen: root.shownMenu !== null && root.shownMenu === root.menu

    // The menu this item opened, until it closes.
    property Menu shownMenu: null

    // Opens the menu at (x, y) in the item's coordinates.
    function openMenu(x: real, y: real) {
        const menu = root.menu;
        if (menu === null)
            return;
        menu.popup(root, x, y);
        if (menu.visible)
            root.shownMenu = menu;
    }

    Connections {
        target: root.shownMenu
        function onClosed() {
            root.shownMenu = null;
        }
    }

    TapHandler {
        objectName: "contextMenuTap"
        acceptedButtons: Qt.RightButton
        acceptedModifiers: Qt.KeyboardModifierMask
        onPressedChanged: {
            if (pressed)
                root.openMenu(point.position.x, point.position.y);
        }
    }

    Keys.onPressed: event => {
        const shiftF10 = event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier);
        if (event.key !== Qt.Key_Menu && !shiftF10)
            return;
        event.accepted = true;
        root.openMenu(root.width / 2, root.height / 2);
    }

    ContextMenuTargetHighlight {
        objectName: "contextMenuTargetHighlight"
        anchors.fill: parent
        z: 1000
        visible: root.menuOpen
        cornerRadius: root.cornerRadius
    }
}
