import QtQuick
import Vantle.Theming
import Vantle.NotchKit
import Vantle.Notch
import Vantle.Scenes

// The search overlay of the expanded panel: the suggestion row for the typed
// line, then three hits (an event with a snippet, a reminder without, a note).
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
                id: content
                model: NotchShellScene.panel("calendar")
                actions: NotchShellScene.actions()
                menuBarHeight: 32
                notchGap: 180
                Component.onCompleted: NotchShellScene.searched(content.model, "Lunch tomorrow 1pm")
            }
        }
    }
}
