import QtQuick
import Vantle.Design
import Vantle.Notes
import Vantle.Scenes.Notes

// The confirmation dialog of deleting a note.
CanvasBackground {
    id: root

    implicitWidth: 1100
    implicitHeight: 760

    NotesPageView {
        id: page
        anchors.fill: parent
        page: NotesScene.page
    }
    Timer {
        interval: 300
        running: true
        onTriggered: NotesScene.page.requestDelete(NotesScene.page.selectedNoteID)
    }
}
