import QtQuick
import Vantle.Theming
import Vantle.Focus
import Vantle.Scenes.FocusMusic

// The invitation, full and compact, with the Spotify picker's menu open.
Rectangle {
    id: root

    color: Theme.colors.background
    implicitWidth: 520
    implicitHeight: 240

    Column {
        x: 24
        y: 24
        spacing: 20

        FocusMusicSection {
            controller: FocusMusicScenes.music("", FocusMusicController.Unknown, "", "", false, "")
        }
        FocusMusicSection {
            id: compactCard
            compact: true
            controller: FocusMusicScenes.music("", FocusMusicController.Unknown, "", "", false, "")
        }
    }

    Timer {
        interval: 50
        running: true
        onTriggered: compactCard.openPickerMenu("spotify")
    }
}
