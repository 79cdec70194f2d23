import QtQuick
import Vantle.Design
import Vantle.Notes
import Vantle.Scenes.Notes

// The note inspector on a tagged note: title, folder and updated rows, the text preview, every hashtag on one line, the open buttons.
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
