import QtQuick
import Vantle.ClipboardPage
import Vantle.Design

// Three clips selected: the selection marks and the bulk bar.
CanvasBackground {
    implicitWidth: 1100
    implicitHeight: 760

    ClipboardPageView {
        anchors.fill: parent
        page: ClipboardPageModel {
            id: model
            Component.onCompleted: {
                model.layout = "gallery";
                for (let i = 0; i < 3; ++i)
                    model.toggleSelection(model.displayedID(i));
            }
        }
    }
}
