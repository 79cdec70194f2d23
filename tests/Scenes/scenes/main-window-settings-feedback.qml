import QtQuick
import Vantle.MainWindow

// The main window on Settings, showing the Feedback section with a report
// being written and the reports sent earlier, as the application loads it.
MainWindowView {
    implicitWidth: 1280
    implicitHeight: 800
    settingsPage: "qrc:/Vantle/App/SettingsPage.qml"
}
