import QtQuick
import Vantle.Design
import Vantle.ReleaseNotes

// What's New without releases: the title alone, no date, an empty middle,
// both buttons.
CanvasBackground {
    id: root
    implicitWidth: 640
    implicitHeight: 420

    WhatsNewPopupView {
        anchors.fill: parent
        releases: []
    }
}
