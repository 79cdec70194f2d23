import QtQuick
import Vantle.App

// The assembled main window on the reminders section with a reminder selected: its inspector in the detail column.
MainWindowScene {
    implicitWidth: 1520
    implicitHeight: 980
}
