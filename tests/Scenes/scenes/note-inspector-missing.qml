import QtQuick
import Vantle.Design
import Vantle.Notes
import Vantle.Scenes.Notes

// The note inspector on a note the provider does not list: Couldn't load this note.
CanvasBackground {
    id: root

    implicitWidth: 420
    implicitHeight: 560

    NoteInspectorView {
        x: 40
        y: 40
        width: 340
        inspector: NotesScene.inspector
    }
}
