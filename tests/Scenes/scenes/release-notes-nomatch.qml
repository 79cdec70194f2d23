import QtQuick
import Vantle.Design
import Vantle.Settings

// The Release Notes section narrowed to a search nothing matches: the
// controls stay and "No changes match that search." shows.
Item {
    id: root
    implicitWidth: 720
    implicitHeight: 520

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
                view.page.query = "  zebra\n";
            }
        }
    }
}
