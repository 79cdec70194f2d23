import QtQuick
import Vantle.Design
import Vantle.App

// The main window's menu bar with the File menu open over the window content.
CanvasBackground {
    id: root

    implicitWidth: 1200
    implicitHeight: 760

    AppMenuBar {
        id: bar
        width: root.width
    }

    MainWindowScene {
        anchors.top: bar.bottom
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
