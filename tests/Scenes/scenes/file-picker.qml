import QtQuick
import Vantle.Design

// The file dialog as it opens: its title bar, path bar and filter row on the
// theme's shades, in the home folder.
CanvasBackground {
    id: root

    implicitWidth: 760
    implicitHeight: 560

    FilePicker {
        id: picker
        title: "Import Calendar"
        nameFilters: ["Calendar files (*.ics)"]
    }

    Component.onCompleted: picker.open()
}
