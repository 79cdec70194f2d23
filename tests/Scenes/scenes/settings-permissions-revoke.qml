import QtQuick
import Vantle.Design
import Vantle.Scenes
import Vantle.Settings

// The revoke confirmation of Calendars over the Permissions section.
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
        Component.onCompleted: page.model.askRevoke("calendars")
    }
}
