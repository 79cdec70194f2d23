import QtQuick
import Vantle.Theming
import Vantle.Notch
import Vantle.Clipboard
// The delete question for a clip.
Rectangle {
    color: Theme.colors.background
    implicitWidth: 600
    implicitHeight: 440

    NotchClipboardTabView {
        id: view
        anchors.fill: parent
        anchors.margins: 16
        Component.onCompleted: view.pendingDelete = Clipboard.row(0)
    }
}
