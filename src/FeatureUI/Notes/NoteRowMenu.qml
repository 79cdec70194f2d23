pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Notes
import Vantle.Style

// The menu of one note row: open it, move it to a regular folder, pin or
// unpin it (only while pinning is offered), delete it (asking first). It
// acts on its own row's note, whichever note the editor shows.
Menu {
    id: root

    required property NotesPageModel page
    property string noteID
    property bool isPinned: false

    objectName: "noteRowMenu"

    MenuItem {
        objectName: "rowMenuOpen"
        text: "Open"
        onTriggered: root.page.selectNote(root.noteID)
    }
    Menu {
        id: moveMenu
        objectName: "rowMenuMove"
        title: "Move to Folder"

        Repeater {
            model: root.page.moveTargets
            delegate: MenuItem {
                required property var modelData
                objectName: "moveTo_" + modelData.id
                text: modelData.title
                onTriggered: root.page.moveNote(root.noteID, modelData.id)
            }
        }
    }
    MenuItem {
        objectName: "rowMenuPin"
        visible: root.page.model.canPin
        height: visible ? implicitHeight : 0
        text: root.isPinned ? "Unpin Note" : "Pin Note"
        onTriggered: root.page.togglePin(root.noteID)
    }
    MenuItem {
        objectName: "rowMenuDelete"
        text: "Delete"
        destructive: true
        onTriggered: root.page.requestDelete(root.noteID)
    }
}
