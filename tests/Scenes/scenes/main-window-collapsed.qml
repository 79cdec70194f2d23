import QtQuick
import Vantle.MainWindow

// The main window with the collapsed sidebar and a quiet What's New notice
// under the top bar.
MainWindowView {
    implicitWidth: 1100
    implicitHeight: 700
}
