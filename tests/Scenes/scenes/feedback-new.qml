import QtQuick
import Vantle.Design
import Vantle.Settings

// The Feedback section. Before the first answer: an empty form, Up to 5 a day, the sent list loading.
Item {
    id: root
    implicitWidth: 760
    implicitHeight: 720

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
