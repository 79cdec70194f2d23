import QtQuick
import Vantle.Design
import Vantle.Activity
import Vantle.Scenes.Activity

// Recently edited over seven days: today with a group of two (Undo All),
// an undone and a failed undo, a not undoable rename, yesterday and a date.
CanvasBackground {
    implicitWidth: 900
    implicitHeight: 720

    ActivityRootView {
        anchors.fill: parent
        page: ActivityScene.page
        mode: ActivityScene.page.mode
    }
}
