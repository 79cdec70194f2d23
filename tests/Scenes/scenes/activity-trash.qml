import QtQuick
import Vantle.Design
import Vantle.Activity
import Vantle.Scenes.Activity

// Trash: four deletions from 50 minutes to 29 days 23 hours old.
CanvasBackground {
    implicitWidth: 900
    implicitHeight: 720

    ActivityRootView {
        anchors.fill: parent
        page: ActivityScene.page
        mode: ActivityScene.page.mode
    }
}
