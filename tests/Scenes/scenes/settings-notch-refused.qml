import QtQuick
import Vantle.Design
import Vantle.Settings

// The Notch section after Ctrl+, was pressed while recording: the menu command's message under the row.
Item {
    id: root
    implicitWidth: 720
    implicitHeight: 1500

    CanvasBackground {
        anchors.fill: parent
    }
    Item {
        x: 24
        y: 24
        width: root.width - 48
        NotchSettingsView {
            id: page
            width: parent.width
        }
    }
    Component.onCompleted: {
        page.recorder.toggleRecording("toggleNotch");
        page.recorder.simulateKey(true, Qt.Key_Comma, Qt.ControlModifier);
    }
}
