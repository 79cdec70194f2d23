pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Clipboard

// The context menu of a clip.
Menu {
    id: root

    required property ClipActions actions

    MenuItem {
        objectName: "clipMenuCopy"
        text: "Copy"
        onTriggered: root.actions.copy()
    }
    MenuItem {
        objectName: "clipMenuSelect"
        visible: root.actions.hasSelectToggle
        height: visible ? implicitHeight : 0
        text: root.actions.isPicked ? "Deselect" : "Select"
        onTriggered: root.actions.toggleSelection()
    }
    MenuItem {
        objectName: "clipMenuPin"
        text: root.actions.isPinned ? "Unpin" : "Pin"
        onTriggered: root.actions.togglePin()
    }
    MenuItem {
        objectName: "clipMenuOpenLink"
        visible: root.actions.canOpenLink
        height: visible ? implicitHeight : 0
        text: "Open Link"
        onTriggered: root.actions.openLink()
    }
    MenuItem {
        objectName: "clipMenuReveal"
        visible: root.actions.kind === "file"
        height: visible ? implicitHeight : 0
        text: "Show in file manager"
        onTriggered: root.actions.revealFiles()
    }
    MenuSeparator {}
    MenuItem {
        objectName: "clipMenuDelete"
        text: "Delete"
        onTriggered: root.actions.remove()
    }
}
