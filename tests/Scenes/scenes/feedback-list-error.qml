import QtQuick
import Vantle.Design
import Vantle.Settings

// The Feedback section. The sent list failed with nothing listed: the warning row with Retry.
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
