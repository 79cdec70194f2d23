import QtQuick
import Vantle.Theming
import Vantle.Design
import Vantle.Focus
import Vantle.Scenes.Focus

// The focus page with the timer finished; the task, zone and music slots stay empty.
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
        timer: FocusScenes.finished
        timerMinutes: 25
        // The run ends while the page is shown.
        Component.onCompleted: FocusScenes.finishNow()
    }
}
