import QtQuick
import Vantle.Design
import Vantle.Settings

// The Release Notes section narrowed to fixes that mention "the": only the
// releases with such a change keep a card, each with only those changes.
Item {
    id: root
    implicitWidth: 720
    implicitHeight: 900

    CanvasBackground {
        anchors.fill: parent
    }
    Item {
        x: 24
        y: 24
        width: root.width - 48
        ReleaseNotesSettingsView {
            id: view
            width: parent.width
            Component.onCompleted: {
                view.page.filter = "fixed";
                view.page.query = "the";
            }
        }
    }
}
