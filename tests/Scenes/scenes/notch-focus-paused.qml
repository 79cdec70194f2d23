import QtQuick
import Vantle.Theming
import Vantle.Notch
import Vantle.Focus
import Vantle.Scenes.NotchTabs
import Vantle.Scenes.FocusMusic
// The dial of a paused timer, too short for its controls, over the
// compact source picker.
Rectangle {
    color: Theme.colors.background
    implicitWidth: 600
    implicitHeight: 300

    NotchFocusTabView {
        anchors.fill: parent
        anchors.margins: 16
        timer: NotchTabScenes.focusTimer
        // The scene's own controller; the tab's stored source is not read.
        music: null
        musicSection: Component {
            FocusMusicSection {
                controller: FocusMusicScenes.music("", FocusMusicController.Idle, "", "", false, "")
                compact: true
            }
        }
    }
}
