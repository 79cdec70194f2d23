import QtQuick
import Vantle.Theming
import Vantle.Notch
import Vantle.Scenes.NotchTabs
// The dial of a paused timer, too short for its controls.
Rectangle {
    color: Theme.colors.background
    implicitWidth: 600
    implicitHeight: 300

    NotchFocusTabView {
        anchors.fill: parent
        anchors.margins: 16
        timer: NotchTabScenes.focusTimer
    }
}
