import QtQuick
import Vantle.ClipboardPage
import Vantle.Design

// The clipboard page as a list of rows.
CanvasBackground {
    implicitWidth: 1100
    implicitHeight: 760

    ClipboardPageView {
        anchors.fill: parent
        page: ClipboardPageModel {
            id: model
            Component.onCompleted: {
                model.layout = "list";
            }
        }
    }
}
