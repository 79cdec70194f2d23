import QtQuick
import Vantle.Theming
import Vantle.Notch
import Vantle.Scenes.NotchNotes
// The new-note composer over a half-written draft.
Rectangle {
    color: Theme.colors.background
    implicitWidth: 600
    implicitHeight: 360

    NotchNewNoteView {
        anchors.fill: parent
        anchors.margins: 16
        panelModel: NotchNotesScenes.composerPanel
    }
}
