import QtQuick
import Vantle.Design
import Vantle.Settings

// The Feedback section. A feedback note the server failed to take (error 503): the form kept with the feedback prompts.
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
