import QtQuick
import Vantle.App

// The assembled main window on the clipboard section.
MainWindowScene {
    implicitWidth: 1280
    implicitHeight: 800
}
