import QtQuick
import Vantle.App

// The assembled main window on the notes section with the detail column's
// note inspector beside the editor.
MainWindowScene {
    implicitWidth: 1520
    implicitHeight: 860
}
