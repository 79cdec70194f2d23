import QtQuick
import Vantle.App

// The assembled main window on the home section, where it opens.
MainWindowScene {
    implicitWidth: 1280
    implicitHeight: 800
}
