import QtQuick
import Vantle.Theming
import Vantle.Focus
import Vantle.Scenes.FocusMusic

// The next steps: open a closed or idle player, use the web player instead
// of a missing app, allow control, and the states without a step.
Rectangle {
    id: root

    color: Theme.colors.background
    implicitWidth: column.implicitWidth + 48
    implicitHeight: column.implicitHeight + 48

    Column {
        id: column
        x: 24
        y: 24
        spacing: 16

        FocusMusicSection {
            controller: FocusMusicScenes.music("spotify", FocusMusicController.NotRunning, "", "", false, "")
        }
        FocusMusicSection {
            controller: FocusMusicScenes.music("youTubeMusic", FocusMusicController.Idle, "", "", false, "")
        }
        FocusMusicSection {
            controller: FocusMusicScenes.music("spotify", FocusMusicController.NotInstalled, "", "", false, "")
        }
        FocusMusicSection {
            compact: true
            controller: FocusMusicScenes.music("youTubeMusicApp", FocusMusicController.NotInstalled, "", "", false, "")
        }
        FocusMusicSection {
            controller: FocusMusicScenes.music("spotifyWeb", FocusMusicController.NotPermitted, "", "", false, "Firefox")
        }
        FocusMusicSection {
            controller: FocusMusicScenes.music("appleMusic", FocusMusicController.NotInstalled, "", "", false, "")
        }
        FocusMusicSection {
            compact: true
            controller: FocusMusicScenes.music("spotify", FocusMusicController.Unknown, "", "", false, "")
        }
    }
}
