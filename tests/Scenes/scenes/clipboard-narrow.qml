import QtQuick
import Vantle.ClipboardPage
import Vantle.Design

// The clipboard page in a narrow window under Text: icons-only segments (All keeps its title), New Clip, one column.
CanvasBackground {
    implicitWidth: 560
    implicitHeight: 760

    ClipboardPageView {
        anchors.fill: parent
        page: ClipboardPageModel {
            id: model
            Component.onCompleted: {
                model.layout = "gallery";
                model.filter = "text";
            }
        }
    }
}
