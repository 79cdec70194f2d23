import QtQuick
import Vantle.Theming
import Vantle.Notch
// Recent clips: text, link, image and file.
Rectangle {
    color: Theme.colors.background
    implicitWidth: 600
    implicitHeight: 440

    NotchClipboardTabView {
        anchors.fill: parent
        anchors.margins: 16
    }
}
