import QtQuick
import Vantle.Design
import Vantle.Notes
import Vantle.Scenes.Notes

// The notes page over the scene's notes: the list with pinned, locked, pictured, tagged, long and untitled notes, the editor on the selected note.
CanvasBackground {
    id: root

    implicitWidth: 1100
    implicitHeight: 760

    NotesPageView {
        id: page
        anchors.fill: parent
        page: NotesScene.page
    }
}
