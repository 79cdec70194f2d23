import QtQuick
import Vantle.Design
import Vantle.Activity
import Vantle.Scenes.Activity

// Trash with nothing in it.
CanvasBackground {
    implicitWidth: 900
    implicitHeight: 720

    ActivityRootView {
        anchors.fill: parent
        page: ActivityScene.page
        mode: ActivityScene.page.mode
    }
}
