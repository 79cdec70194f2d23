import QtQuick
import Vantle.Theming
import Vantle.NotchKit
import Vantle.Notch
import Vantle.Scenes

// The expanded panel on the focus tab: header band, tab row with the tab bar,
// and the tab's view, 640 by 432 points.
Rectangle {
    id: root

    implicitWidth: 720
    implicitHeight: 480
    color: Theme.isDark ? "#3a4256" : "#c9d3e6"

    NotchContentView {
        anchors.fill: parent
        context: SceneNotch.context(true, 180, 32, 640, 432, 0)
        content: Component {
            NotchPanelContent {
                model: NotchShellScene.panel("focus")
                actions: NotchShellScene.actions()
                focusTimer: NotchShellScene.timer("running")
                menuBarHeight: 32
                notchGap: 180
            }
        }
    }
}
