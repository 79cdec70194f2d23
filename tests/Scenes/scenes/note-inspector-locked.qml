import QtQuick
import Vantle.Design
import Vantle.Notes
import Vantle.Scenes.Notes

// The note inspector on a locked, pinned note: the locked notice instead of the preview.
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
