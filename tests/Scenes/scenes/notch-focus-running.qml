import QtQuick
import Vantle.Theming
import Vantle.Notch
import Vantle.Scenes.NotchTabs
// The dial of a running timer, tall enough for its controls.
Rectangle {
    color: Theme.colors.background
    implicitWidth: 600
    implicitHeight: 440

    NotchFocusTabView {
        anchors.fill: parent
        anchors.margins: 16
        timer: NotchTabScenes.focusTimer
    }
}
