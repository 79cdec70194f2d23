import QtQuick
import Vantle.Design
import Vantle.Permissions

// The notes page's access card after access was refused: all four actions.
CanvasBackground {
    implicitWidth: 720
    implicitHeight: 780

    AccessCard {
        anchors.fill: parent
        kind: "notes"
        title: "Notes Access Needed"
        message: "Vantle reads your notes library to show, search and link your notes. A long message wraps onto centred lines."
        state: "denied"
        grant: () => {}
        openSettings: () => {}
        recheck: () => {}
        restart: () => {}
    }
}
