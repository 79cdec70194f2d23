import QtQuick
import Vantle.Theming
import Vantle.Focus
import Vantle.Scenes.Focus

// The top bar's pill for a running and a paused timer.
Rectangle {
    id: root

    color: Theme.colors.background
    implicitWidth: row.implicitWidth + 48
    implicitHeight: row.implicitHeight + 48

    Row {
        id: row
        x: 24
        y: 24
        spacing: 24

        FocusTimerPill {
            timer: FocusScenes.running
        }
        FocusTimerPill {
            timer: FocusScenes.paused
        }
    }
}
