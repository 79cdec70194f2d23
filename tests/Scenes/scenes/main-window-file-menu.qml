import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.App

// The main window's menu bar with the File menu open over the window content.
CanvasBackground {
    id: root

    implicitWidth: 1200
    implicitHeight: 760

    // The application's main window is an ApplicationWindow, which hands the
    // theme's application palette to its controls; the scene's plain window
    // does not, so this stands in for it.
    SystemPalette {
        id: application
        colorGroup: SystemPalette.Active
    }
    SystemPalette {
        id: disabled
        colorGroup: SystemPalette.Disabled
    }

    Control {
        id: frame
        width: root.width
        height: bar.height
        palette.window: application.window
        palette.windowText: application.windowText
        palette.base: application.base
        palette.alternateBase: application.alternateBase
        palette.text: application.text
        palette.button: application.button
        palette.buttonText: application.buttonText
        palette.highlight: application.highlight
        palette.highlightedText: application.highlightedText
        palette.mid: application.mid
        palette.disabled.windowText: disabled.windowText
        palette.disabled.text: disabled.text
        palette.disabled.buttonText: disabled.buttonText

        AppMenuBar {
            id: bar
            width: frame.width
        }
    }

    MainWindowScene {
        anchors.top: frame.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }

    Timer {
        interval: 0
        running: true
        onTriggered: {
            const file = bar.itemAt(1);
            bar.menuAt(1).popup(file, 0, file.height);
        }
    }
}
