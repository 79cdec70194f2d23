import QtQuick
import Vantle.Design
import Vantle.Activity
import Vantle.Scenes.Activity

// Recently edited over an empty log.
CanvasBackground {
    implicitWidth: 900
    implicitHeight: 720

    ActivityRootView {
        anchors.fill: parent
        page: ActivityScene.page
        mode: ActivityScene.page.mode
    }
}
