import QtQuick
import Vantle.Design
import Vantle.Services
import Vantle.Scenes

// The toast of a performed action, with Undo, over the window canvas.
CanvasBackground {
    id: root

    implicitWidth: 640
    implicitHeight: 180

    Component.onCompleted: SceneToasts.show("Created reminder 'Buy oat milk'", true, false)

    ToastView {
        anchors.fill: parent
    }
}
