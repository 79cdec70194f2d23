import QtQuick
import Vantle.ClipboardPage
import Vantle.Design

// The clipboard page over an empty history.
CanvasBackground {
    implicitWidth: 1100
    implicitHeight: 760

    ClipboardPageView {
        anchors.fill: parent
        page: ClipboardPageModel {
            id: model
            Component.onCompleted: {
                model.layout = "gallery";
            }
        }
    }
}
