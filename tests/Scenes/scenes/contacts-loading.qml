import QtQuick
import Vantle.Design
import Vantle.Contacts
import Vantle.Scenes.Contacts

// Before the first load: the spinner, the header without count or search.
CanvasBackground {
    implicitWidth: 1100
    implicitHeight: 760

    ContactsRootView {
        anchors.fill: parent
        page: ContactsScene.page
    }
}
