import QtQuick
import Vantle.RemindersPage
import Vantle.Style

// A calendar chip's context menu, for that chip's reminder alone: Edit,
// Flag or Unflag, Delete (after the page's confirmation).
Menu {
    id: root

    required property RemindersPageModel page
    property string reminderID
    readonly property var entries: {
        const found = {};
        // The page goes first when the window closes with the menu open.
        if (root.page === null)
            return found;
        for (const item of root.page.chipMenuItems(root.reminderID))
            found[item.action] = item;
        return found;
    }

    objectName: "reminderChipMenu"

    MenuItem {
        objectName: "chipMenu_edit"
        text: qsTr("Edit")
        onTriggered: root.page.runChipMenuItem(root.reminderID, "edit")
    }
    MenuItem {
        objectName: "chipMenu_flag"
        text: root.entries.flag !== undefined ? root.entries.flag.text : qsTr("Flag")
        onTriggered: root.page.runChipMenuItem(root.reminderID, "flag")
    }
    MenuSeparator {}
    MenuItem {
        objectName: "chipMenu_delete"
        text: qsTr("Delete")
        destructive: true
        onTriggered: root.page.runChipMenuItem(root.reminderID, "delete")
    }
}
