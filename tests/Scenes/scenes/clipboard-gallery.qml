import QtQuick
import Vantle.ClipboardPage
import Vantle.Design

// The clipboard page as a gallery of cards: every kind of clip, one pinned, the full segments with counts.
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
