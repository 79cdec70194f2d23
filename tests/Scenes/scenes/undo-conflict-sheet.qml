import QtQuick
import Vantle.MainWindow

// The undo-conflict sheet over the main window: three changed fields, one
// logged value empty.
MainWindowView {
    implicitWidth: 1100
    implicitHeight: 700
}
