import QtQuick
import Vantle.Design
import Vantle.Contacts
import Vantle.Scenes.Contacts

// A search without matches: the no-match card, the count chip and the search field with its clear button.
CanvasBackground {
    implicitWidth: 1100
    implicitHeight: 760

    ContactsRootView {
        anchors.fill: parent
        page: ContactsScene.page
    }
}
