import QtQuick
import Vantle.Theming
import Vantle.Focus
import Vantle.Scenes.FocusMusic

// The music card playing a track, full and compact, and a long title that
// the fixed row cuts.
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
            controller: FocusMusicScenes.music("spotify", FocusMusicController.Track, "Weightless", "Marconi Union", true, "")
        }
        FocusMusicSection {
            compact: true
            controller: FocusMusicScenes.music("spotifyWeb", FocusMusicController.Track, "Clair de Lune", "Claude Debussy", true, "")
        }
        FocusMusicSection {
            controller: FocusMusicScenes.music("youTubeMusicApp", FocusMusicController.Track,
                "A very long title of a live recording that goes on and on well past the row", "An Orchestra With A Long Name", true, "")
        }
    }
}
