import QtQuick
import Vantle.App
import Vantle.Design

// What's New after an update over three releases: the newest in full and
// the older two behind the collapsed disclosure, in the window's card.
CanvasBackground {
    id: root
    implicitWidth: 900
    implicitHeight: 760

    WhatsNewPopupContainer {
        content: Qt.createComponent("qrc:/Vantle/App/WhatsNewPopupContent.qml")
    }
}
