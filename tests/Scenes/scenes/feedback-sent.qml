import QtQuick
import Vantle.Design
import Vantle.Settings

// The Feedback section. Right after sending: the thank-you notice, the form cleared, the new report first in the list.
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
