import QtQuick
import Vantle.Contacts

// The contacts section's page, loaded when the section is first shown.
ContactsRootView {}
