import QtQuick
import Vantle.Design
import Vantle.Notes
import Vantle.Scenes.Notes

// The notes page without access to the notes library: the access card instead of the columns.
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
