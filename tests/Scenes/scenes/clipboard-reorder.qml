import QtQuick
import Vantle.ClipboardPage
import Vantle.Design

// The pinned clips arranged for dragging into a new order.
CanvasBackground {
    implicitWidth: 1100
    implicitHeight: 760

    ClipboardPageView {
        anchors.fill: parent
        page: ClipboardPageModel {
            id: model
            Component.onCompleted: {
                model.layout = "gallery";
                model.filter = "pinned";
            }
        }
    }
}
