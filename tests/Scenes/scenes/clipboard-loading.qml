import QtQuick
import Vantle.ClipboardPage
import Vantle.Design

// The clipboard page before the history has loaded: the spinner.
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
