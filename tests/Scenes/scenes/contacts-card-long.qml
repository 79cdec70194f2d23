import QtQuick
import Vantle.Design
import Vantle.Contacts
import Vantle.Scenes.Contacts

// Cards with long names, titles, addresses and e-mails, clipped at two lines where the card says so.
CanvasBackground {
    implicitWidth: 1100
    implicitHeight: 760

    ContactsRootView {
        anchors.fill: parent
        page: ContactsScene.page
    }
}
