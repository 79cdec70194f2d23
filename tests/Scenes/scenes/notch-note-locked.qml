import QtQuick
import Vantle.Theming
import Vantle.Notch
import Vantle.Scenes.NotchNotes
// The compact note editor: locked.
Rectangle {
    color: Theme.colors.background
    implicitWidth: 600
    implicitHeight: 520

    NotchNoteEditorView {
        id: view
        anchors.fill: parent
        anchors.margins: 16
        tabModel: NotchNotesScenes.editorTab
        noteId: NotchNotesScenes.lockedNoteId
    }
}
