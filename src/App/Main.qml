pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Theming

ApplicationWindow {
    id: root
    objectName: "main"
    title: "Vantle"
    width: 1440
    height: 900
    visible: true
    color: Theme.colors.background

    Shortcut {
        sequences: [StandardKey.Quit]
        context: Qt.ApplicationShortcut
        onActivated: Qt.quit()
    }
}
