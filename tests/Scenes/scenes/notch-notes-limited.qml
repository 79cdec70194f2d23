import QtQuick
import Vantle.Theming
import Vantle.Notch
import Vantle.Scenes.NotchNotes
// The notes tab's list: limited.
Rectangle {
    color: Theme.colors.background
    implicitWidth: 600
    implicitHeight: 440

    NotchNotesListView {
        anchors.fill: parent
        anchors.margins: 16
        tabModel: NotchNotesScenes.listTab
    }
}
