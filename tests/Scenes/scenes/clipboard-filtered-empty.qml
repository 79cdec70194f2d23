import QtQuick
import Vantle.ClipboardPage
import Vantle.Design

// Clips exist but the links filter, an app and a search admit none: the sentence and Clear Filters.
CanvasBackground {
    implicitWidth: 1100
    implicitHeight: 760

    ClipboardPageView {
        anchors.fill: parent
        page: ClipboardPageModel {
            id: model
            Component.onCompleted: {
                model.layout = "gallery";
                model.filter = "links";
                model.appFilter = "app:org.example.WebBrowser";
                model.query = "harbour ";
            }
        }
    }
}
