import QtQuick
import Vantle.Theming
import Vantle.Focus
import Vantle.Scenes.FocusMusic

// Paused with and without an artist, and a stopped desktop player.
Rectangle {
    id: root

    color: Theme.colors.background
    implicitWidth: column.implicitWidth + 48
    implicitHeight: column.implicitHeight + 48

    Column {
        id: column
        x: 24
        y: 24
        spacing: 20

        FocusMusicSection {
            controller: FocusMusicScenes.music("youTubeMusic", FocusMusicController.Track, "Gymnopédie No. 1", "Erik Satie", false, "")
        }
        FocusMusicSection {
            controller: FocusMusicScenes.music("spotify", FocusMusicController.Track, "", "", false, "")
        }
        FocusMusicSection {
            compact: true
            controller: FocusMusicScenes.music("spotify", FocusMusicController.Stopped, "", "", false, "")
        }
    }
}
