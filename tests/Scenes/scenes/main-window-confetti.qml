import QtQuick
import Vantle.App
import Vantle.Scenes

// The assembled main window on the calendar 0.7 s into a confetti burst (a
// reminder was completed), with a fixed seed.
MainWindowScene {
    id: root
    implicitWidth: 1280
    implicitHeight: 800

    Component.onCompleted: SceneCelebration.burst(root, 0.7)
}
