import QtQuick
import Vantle.App

// The assembled main window on the reminders section.
MainWindowScene {
    implicitWidth: 1520
    implicitHeight: 860
}
