import QtQuick
import Vantle.Design
import Vantle.Services
import Vantle.Scenes

// An error toast whose message is too long for two lines: cut at two, in the
// danger colour with the faint danger border, and no Undo.
CanvasBackground {
    id: root

    implicitWidth: 640
    implicitHeight: 180

    Component.onCompleted: SceneToasts.show("Couldn't save: The calendar could not be saved because the folder it lives in is no longer writable by this user, and the change was not made. Check the folder's permissions and try again.", false, true)

    ToastView {
        anchors.fill: parent
    }
}
