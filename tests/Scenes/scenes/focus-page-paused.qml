import QtQuick
import Vantle.Theming
import Vantle.Design
import Vantle.Focus
import Vantle.Scenes.Focus

// The focus page with the timer paused; the task, zone and music slots stay empty.
Rectangle {
    id: root

    color: Theme.colors.background
    implicitWidth: 1100
    implicitHeight: 720

    CanvasBackground {
        anchors.fill: parent
    }
    FocusModeView {
        anchors.fill: parent
        timer: FocusScenes.paused
        timerMinutes: 25
    }
}
