import QtQuick
import Vantle.Design
import Vantle.Scenes
import Vantle.Settings

// The Permissions section: calendars granted, reminders not requested,
// contacts denied, the notes library open; the data-flow card below.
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

    }
}
