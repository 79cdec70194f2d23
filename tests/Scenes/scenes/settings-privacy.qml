import QtQuick
import Vantle.Design
import Vantle.Settings

// The Privacy section of a build with a reporting service.
Item {
    id: root
    implicitWidth: 760
    implicitHeight: 640

    CanvasBackground {
        anchors.fill: parent
    }
    PrivacySettingsView {
        id: page
        x: 24
        y: 24
        width: root.width - 48
        Component.onCompleted: page.model.reportingHost = "reports.example.org"
    }
}
