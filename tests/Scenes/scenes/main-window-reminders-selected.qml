import QtQuick
import Vantle.App

// The assembled main window on Today of the reminders section with the date line, one reminder selected and open in the detail column.
MainWindowScene {
    implicitWidth: 1520
    implicitHeight: 900
}
