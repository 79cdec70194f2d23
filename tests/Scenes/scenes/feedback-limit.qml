import QtQuick
import Vantle.Design
import Vantle.Settings

// The Feedback section. The daily limit refused the report: Daily limit reached, the reset time, the limit text under the form.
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
