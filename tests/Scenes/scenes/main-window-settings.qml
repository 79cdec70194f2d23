import QtQuick
import Vantle.MainWindow

// The main window on Settings, opened from the calendar, showing the Notch
// section with Ctrl+Alt+K recorded, as the application loads it.
MainWindowView {
    implicitWidth: 1280
    implicitHeight: 800
    settingsPage: "qrc:/Vantle/App/SettingsPage.qml"
}
