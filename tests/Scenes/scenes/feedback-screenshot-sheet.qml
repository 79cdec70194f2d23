import QtQuick
import Vantle.Design
import Vantle.Settings

// The Feedback section. A sent report's screenshot open in its sheet over the page.
Item {
    id: root
    implicitWidth: 1100
    implicitHeight: 820

    CanvasBackground {
        anchors.fill: parent
    }
    FeedbackSettingsView {
        id: page
        x: (root.width - width) / 2
        y: 24
        width: 712
    }
    Component.onCompleted: page.showScreenshot("f-104", "The notch flickers when a second display wakes up")
}
