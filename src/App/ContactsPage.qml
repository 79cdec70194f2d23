import QtQuick
import Vantle.Contacts

// The contacts section's page, loaded when the section is first shown: its
// model over the installed services, the navigation and the user defaults.
ContactsRootView {
    page: ContactsPageModel {}
}
