import QtQuick
import Vantle.App

// The assembled main window on the calendar page with the new reminder
// sheet over it, as File > New Reminder opens it.
MainWindowScene {
    implicitWidth: 1280
    implicitHeight: 900
}
