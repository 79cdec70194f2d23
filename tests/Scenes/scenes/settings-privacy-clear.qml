import QtQuick
import Vantle.Design
import Vantle.Settings

// The clear-log confirmation over the Privacy section of a build
// without a reporting service.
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
        Component.onCompleted: {
            page.model.reportingHost = "";
            page.model.askClear();
        }
    }
}
