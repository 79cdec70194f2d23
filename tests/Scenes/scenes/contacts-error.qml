import QtQuick
import Vantle.Design
import Vantle.Contacts
import Vantle.Scenes.Contacts

// The contacts could not be read: the error card, no count or search.
CanvasBackground {
    implicitWidth: 1100
    implicitHeight: 760

    ContactsRootView {
        anchors.fill: parent
        page: ContactsScene.page
    }
}
