import QtQuick
import Vantle.Design
import Vantle.Settings

// The Feedback section. A bug report written with a screenshot attached, 3 more today, four sent reports with their status chips.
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
