import QtQuick
import Vantle.Design
import Vantle.Settings

// The General page's Sidebar card with Contacts and Trash off and the smart views off as a group.
Item {
    id: root
    implicitWidth: 720
    implicitHeight: 820

    CanvasBackground {
        anchors.fill: parent
    }
    Item {
        x: 24
        y: 24
        width: root.width - 48
        SidebarSettingsCard {
            id: page
            width: parent.width
        }
    }
}
