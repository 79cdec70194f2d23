import QtQuick
import Vantle.Theming
import Vantle.Design
import Vantle.Focus
import Vantle.Scenes.Focus

// The timer dial idle at 25 and at 65 minutes, and running with 5400 s left.
Rectangle {
    id: root

    color: Theme.colors.background
    implicitWidth: row.implicitWidth + 48
    implicitHeight: row.implicitHeight + 48

    Row {
        id: row
        x: 24
        y: 24
        spacing: 32

        FocusTimerDial {
            width: 300
            height: 380
            timer: FocusScenes.idle
            minutes: 25
        }
        FocusTimerDial {
            width: 300
            height: 380
            timer: FocusScenes.idle
            minutes: 65
        }
        FocusTimerDial {
            width: 300
            height: 380
            timer: FocusScenes.running
            minutes: 90
        }
    }
}
