import QtQuick
import Vantle.ClipboardPage
import Vantle.Design

// The source sidebar collapsed to its rail of app icons, one app chosen.
CanvasBackground {
    implicitWidth: 1100
    implicitHeight: 760

    ClipboardPageView {
        anchors.fill: parent
        page: ClipboardPageModel {
            id: model
            Component.onCompleted: {
                model.layout = "gallery";
                model.appSidebarExpanded = false;
                model.appFilter = "app:org.example.WebBrowser";
            }
        }
    }
}
