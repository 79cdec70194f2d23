import QtQuick
import Vantle.MainWindow

// The main window on Settings › Release Notes, as the application loads it.
MainWindowView {
    implicitWidth: 1280
    implicitHeight: 900
    settingsPage: "qrc:/Vantle/App/SettingsPage.qml"
}
