import QtQuick
import Vantle.Theming
import Vantle.Notch
import Vantle.Focus
import Vantle.Scenes.NotchTabs
import Vantle.Scenes.FocusMusic
// The dial of a running timer, tall enough for its controls, over the
// compact music card playing.
Rectangle {
    color: Theme.colors.background
    implicitWidth: 600
    implicitHeight: 440

    NotchFocusTabView {
        anchors.fill: parent
        anchors.margins: 16
        timer: NotchTabScenes.focusTimer
        // The scene's own controller; the tab's stored source is not read.
        music: null
        musicSection: Component {
            FocusMusicSection {
                controller: FocusMusicScenes.music("spotify", FocusMusicController.Track, "Weightless", "Marconi Union", true, "")
                compact: true
            }
        }
    }
}
