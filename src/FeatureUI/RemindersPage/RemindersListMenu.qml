import QtQuick
import Vantle.RemindersPage
import Vantle.Style

// A list's context menu: Rename…, Change Icon…, Use Automatic Icon (while
// an icon is stored), Delete List…; a read-only list can only change icon.
Menu {
    id: root

    required property RemindersFrameModel frame
    property string listID
    readonly property var entries: {
        const found = {};
        for (const item of root.frame.listMenuItems(root.listID))
            found[item.action] = item;
        return found;
    }

    objectName: "listMenu"

    MenuItem {
        objectName: "listMenu_rename"
        text: qsTr("Rename\u2026")
        enabled: root.entries.rename !== undefined && root.entries.rename.enabled
        onTriggered: root.frame.runListMenuItem(root.listID, "rename")
    }
    MenuItem {
        objectName: "listMenu_icon"
        text: qsTr("Change Icon\u2026")
        onTriggered: root.frame.runListMenuItem(root.listID, "icon")
    }
    MenuItem {
        objectName: "listMenu_automaticIcon"
        text: qsTr("Use Automatic Icon")
        visible: root.entries.automaticIcon !== undefined
        height: visible ? implicitHeight : 0
        onTriggered: root.frame.runListMenuItem(root.listID, "automaticIcon")
    }
    MenuSeparator {}
    MenuItem {
        objectName: "listMenu_delete"
        text: qsTr("Delete List\u2026")
        enabled: root.entries["delete"] !== undefined && root.entries["delete"].enabled
        destructive: true
        onTriggered: root.frame.runListMenuItem(root.listID, "delete")
    }
}
