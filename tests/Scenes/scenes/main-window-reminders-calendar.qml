import QtQuick
import Vantle.App

// The assembled main window on the reminders section in calendar mode.
MainWindowScene {
    implicitWidth: 1520
    implicitHeight: 860
}
