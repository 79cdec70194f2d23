import QtQuick
import Vantle.Design
import Vantle.Notes
import Vantle.Scenes.Notes

// The notes page below 760 wide: only the editor card shows.
CanvasBackground {
    id: root

    implicitWidth: 740
    implicitHeight: 760

    NotesPageView {
        id: page
        anchors.fill: parent
        page: NotesScene.page
    }
}
