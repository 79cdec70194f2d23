import QtQuick
import Vantle.RemindersPage
import Vantle.Style

// A reminder row's context menu, acting on that row's reminder alone: Edit,
// Select or Deselect, Flag or Unflag, Collapse or Expand Subtasks (a
// parent at the top), Delete.
Menu {
    id: root

    required property RemindersPageModel page
    property string reminderID
    readonly property var entries: {
        const found = {};
        for (const item of root.page.rowMenuItems(root.reminderID))
            found[item.action] = item;
        return found;
    }

    // Collapse or Expand Subtasks: the column animates it.
    signal toggleCollapse

    objectName: "reminderRowMenu"

    MenuItem {
        objectName: "rowMenu_edit"
        text: qsTr("Edit")
        onTriggered: root.page.runRowMenuItem(root.reminderID, "edit")
    }
    MenuItem {
        objectName: "rowMenu_pick"
        text: root.entries.pick !== undefined ? root.entries.pick.text : qsTr("Select")
        onTriggered: root.page.runRowMenuItem(root.reminderID, "pick")
    }
    MenuItem {
        objectName: "rowMenu_flag"
        text: root.entries.flag !== undefined ? root.entries.flag.text : qsTr("Flag")
        onTriggered: root.page.runRowMenuItem(root.reminderID, "flag")
    }
    MenuItem {
        objectName: "rowMenu_collapse"
        visible: root.entries.collapse !== undefined
        height: visible ? implicitHeight : 0
        text: root.entries.collapse !== undefined ? root.entries.collapse.text : ""
        onTriggered: root.toggleCollapse()
    }
    MenuSeparator {}
    MenuItem {
        objectName: "rowMenu_delete"
        text: qsTr("Delete")
        destructive: true
        onTriggered: root.page.runRowMenuItem(root.reminderID, "delete")
    }
}
