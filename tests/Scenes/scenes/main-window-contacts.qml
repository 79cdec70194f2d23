import QtQuick
import Vantle.App

// The assembled main window on the contacts section over the sample book.
MainWindowScene {
    implicitWidth: 1280
    implicitHeight: 800
}
