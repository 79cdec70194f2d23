import QtQuick
import Vantle.Contacts
import Vantle.Permissions

// The access card of the contacts page, made only while access is missing.
// (A bound component cannot be loaded here, so the card reads the page
// through the root's id.)
Loader {
    id: root

    required property ContactsPageModel page

    active: root.page.model.pageState === "access"
    // qmllint disable unqualified
    sourceComponent: AccessCard {
        kind: "contacts"
        title: qsTr("Contacts Access Needed")
        message: qsTr("Grant Contacts access to see the people in your address book.")
        state: root.page.model.access
        grant: () => root.page.grantAccess()
        openSettings: () => root.page.openPermissionSettings()
        restart: () => root.page.restart()
    }
    // qmllint enable unqualified
}
