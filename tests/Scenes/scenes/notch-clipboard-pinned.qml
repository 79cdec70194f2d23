import QtQuick
import Vantle.Theming
import Vantle.Notch
// The pinned list.
Rectangle {
    color: Theme.colors.background
    implicitWidth: 600
    implicitHeight: 440

    NotchClipboardTabView {
        anchors.fill: parent
        anchors.margins: 16
        list: "pinned"
    }
}
