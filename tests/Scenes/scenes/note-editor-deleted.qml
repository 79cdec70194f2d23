import QtQuick
import Vantle.Design
import Vantle.NoteEditor
import Vantle.Scenes

// The main window's note editor on a note deleted elsewhere: the banner.
CanvasBackground {
    implicitWidth: 640
    implicitHeight: 980

    GlassCard {
        anchors.fill: parent
        anchors.margins: 24

        NoteContentView {
            anchors.fill: parent
            controller: NoteViewScene.controller
            hashtags: NoteViewScene.hashtags
        }
    }
}
