import QtQuick
import Vantle.App
import Vantle.Design

// The What's New card over the dimmed main window; the window is lower than
// the card's largest height, so the card keeps its margins and only the
// middle part scrolls.
CanvasBackground {
    id: root

    implicitWidth: 1000
    implicitHeight: 600

    PageHeader {
        x: 32
        y: 32
        width: root.width - 64
        symbol: "calendar"
        title: "Calendar"
        subtitle: "Wednesday, December 16"
    }

    WhatsNewPopupContainer {
        content: Qt.createComponent("qrc:/Vantle/App/WhatsNewPopupContent.qml")
    }
}
