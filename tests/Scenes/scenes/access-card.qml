import QtQuick
import Vantle.Design
import Vantle.Permissions

// The calendar's access card before access was asked for.
CanvasBackground {
    implicitWidth: 720
    implicitHeight: 760

    AccessCard {
        anchors.fill: parent
        kind: "calendar"
        title: "Calendar Access Needed"
        message: "Grant Calendar access to see and edit your events."
        state: "notDetermined"
        grant: () => {}
        openSettings: () => {}
        restart: () => {}
    }
}
