import QtQuick
import Vantle.Design
import Vantle.Activity
import Vantle.Scenes.Activity

// The same log narrowed to the AI origin over 30 days.
CanvasBackground {
    implicitWidth: 900
    implicitHeight: 720

    ActivityRootView {
        anchors.fill: parent
        page: ActivityScene.page
        mode: ActivityScene.page.mode
    }
}
