import QtQuick
import Vantle.Design
import Vantle.Settings

// The Feedback section. The same report while it is being sent: Sending… and the screenshot buttons waiting.
Item {
    id: root
    implicitWidth: 760
    implicitHeight: 1000

    CanvasBackground {
        anchors.fill: parent
    }
    FeedbackSettingsView {
        id: page
        x: 24
        y: 24
        width: root.width - 48
    }
}
