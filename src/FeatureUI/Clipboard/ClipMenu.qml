pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Style
import Vantle.Clipboard

// The context menu of a clip: a symbol per entry, Delete destructive.
Menu {
    id: root

    required property ClipActions actions

    MenuItem {
        objectName: "clipMenuCopy"
        text: "Copy"
        icon.name: "doc.on.doc"
        onTriggered: root.actions.copy()
    }
    MenuItem {
        objectName: "clipMenuSelect"
        visible: root.actions.hasSelectToggle
        height: visible ? implicitHeight : 0
        text: root.actions.isPicked ? "Deselect" : "Select"
        icon.name: "checkmark.circle"
        onTriggered: root.actions.toggleSelection()
    }
    MenuItem {
        objectName: "clipMenuPin"
        text: root.actions.isPinned ? "Unpin" : "Pin"
        icon.name: root.actions.isPinned ? "pin.slash" : "pin"
        onTriggered: root.actions.togglePin()
    }
    MenuItem {
        objectName: "clipMenuOpenLink"
        visible: root.actions.canOpenLink
        height: visible ? implicitHeight : 0
        text: "Open Link"
        icon.name: "safari"
        onTriggered: root.actions.openLink()
    }
    MenuItem {
        objectName: "clipMenuReveal"
        visible: root.actions.kind === "file"
        height: visible ? implicitHeight : 0
        text: "Show in file manager"
        icon.name: "folder"
        onTriggered: root.actions.revealFiles()
    }
    MenuSeparator {}
    MenuItem {
        objectName: "clipMenuDelete"
        text: "Delete"
        icon.name: "trash"
        destructive: true
        onTriggered: root.actions.remove()
    }
}
