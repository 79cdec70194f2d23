import QtQuick
import Vantle.Design
import Vantle.Notes
import Vantle.Scenes.Notes

// The notes page after a load that found no notes: the list's empty state and the editor's placeholder.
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
