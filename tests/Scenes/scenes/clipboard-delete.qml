import QtQuick
import Vantle.ClipboardPage
import Vantle.Design

// A clip's Delete asks first: the confirmation over the page.
CanvasBackground {
    implicitWidth: 1100
    implicitHeight: 760

    ClipboardPageView {
        anchors.fill: parent
        page: ClipboardPageModel {
            id: model
            Component.onCompleted: {
                model.layout = "gallery";
                model.requestDelete(model.displayedID(0));
            }
        }
    }
}
