import QtQuick
import Vantle.Theming
import Vantle.Notch
import Vantle.Scenes

// The focus timer in the notch: the collapsed notch's wings (running, then
// paused) on black, and the panel's timer control in both states.
Rectangle {
    id: root

    implicitWidth: 520
    implicitHeight: 220
    color: Theme.colors.notchFill

    Column {
        x: 24
        y: 24
        spacing: 24

        Rectangle {
            width: activityRunning.width
            height: 32
            radius: 10
            color: "black"
            NotchTimerActivityView {
                id: activityRunning
                height: 32
                notchWidth: 180
                timer: NotchShellScene.timer("running")
            }
        }
        Rectangle {
            width: activityPaused.width
            height: 32
            radius: 10
            color: "black"
            NotchTimerActivityView {
                id: activityPaused
                height: 32
                notchWidth: 180
                timer: NotchShellScene.timer("paused")
            }
        }
        Row {
            spacing: 16
            NotchTimerControl {
                timer: NotchShellScene.timer("running")
            }
            NotchTimerControl {
                timer: NotchShellScene.timer("paused")
            }
        }
    }
}
