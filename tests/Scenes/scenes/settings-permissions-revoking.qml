import QtQuick
import Vantle.Design
import Vantle.Scenes
import Vantle.Settings

// Calendars while its revoke runs: the spinner in place of Revoke.
Item {
    id: root
    implicitWidth: 760
    implicitHeight: 920

    CanvasBackground {
        anchors.fill: parent
    }
    PermissionsSettingsView {
        id: page
        x: 24
        y: 24
        width: root.width - 48
        center: ScenePermissions.center
        Component.onCompleted: {
            page.model.askRevoke("calendars");
            page.model.confirmRevoke();
        }
    }
}
