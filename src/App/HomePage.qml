import QtQuick
import Vantle.Home

// The home section's page, the one the window opens on, loaded when the
// section is first shown: its model over the installed services, the
// navigation and the user defaults.
HomeView {
    page: HomePageModel {}
}
