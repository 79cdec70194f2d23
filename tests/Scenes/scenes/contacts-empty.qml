import QtQuick
import Vantle.Design
import Vantle.Contacts
import Vantle.Scenes.Contacts

// No contacts yet.
CanvasBackground {
    implicitWidth: 1100
    implicitHeight: 760

    ContactsRootView {
        anchors.fill: parent
        page: ContactsScene.page
    }
}
