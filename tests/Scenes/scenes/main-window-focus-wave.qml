import QtQuick
import Vantle.MainWindow
import Vantle.Scenes.Focus

// Halfway through the wave that hides the window for focus mode: the views
// nearest the top-right corner have faded and shrunk, the sidebar and the
// views further out still show.
MainWindowView {
    id: root
    implicitWidth: 1280
    implicitHeight: 800
    Component.onCompleted: Qt.callLater(() => FocusScenes.freezeHideWave(root.focusStage, 0.5))
}
