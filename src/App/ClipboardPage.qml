import QtQuick
import Vantle.ClipboardPage

// The clipboard section's page, loaded when the section is first shown: its
// model over the installed history, the user defaults and the toasts.
ClipboardPageView {
    page: ClipboardPageModel {}
}
