import QtQuick
import Vantle.App

// The assembled main window on the notes section of a library with no
// notes: the detail column's empty card asks for a note.
MainWindowScene {
    implicitWidth: 1520
    implicitHeight: 860
}
