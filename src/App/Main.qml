pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

ApplicationWindow {
    id: root
    objectName: "main"
    title: "Vantle"
    width: 1440
    height: 900
    visible: true
    // The theme's background: the theme sets the application palette from its
    // tokens and follows every theme switch.
    color: root.palette.window

    Shortcut {
        // The quit key of every Linux desktop (qmllint cannot see StandardKey).
        sequence: "Ctrl+Q"
        context: Qt.ApplicationShortcut
        onActivated: Qt.quit()
    }
}
