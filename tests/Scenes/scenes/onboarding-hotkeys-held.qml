import QtQuick
import Vantle.Design
import Vantle.Settings

// The onboarding's hotkey step while recording with Ctrl and Shift held:
// those two caps pressed in, the others listening; a refused Shift+A's
// message under the row.
Item {
    id: root
    implicitWidth: 560
    implicitHeight: 340

    CanvasBackground {
        anchors.fill: parent
    }
    OnboardingHotkeysPane {
        id: pane
        x: 40
        y: 40
        width: 480
    }
    Component.onCompleted: {
        pane.recorder.toggleRecording("toggleNotch");
        pane.recorder.simulateKey(true, Qt.Key_A, Qt.ShiftModifier);
        pane.recorder.simulateKey(true, Qt.Key_Shift, 0);
        pane.recorder.simulateKey(true, Qt.Key_Control, Qt.ShiftModifier);
    }
}
