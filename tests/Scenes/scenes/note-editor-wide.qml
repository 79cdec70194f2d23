import QtQuick
import Vantle.Design
import Vantle.NoteEditor
import Vantle.Scenes

// The note editor in a maximized window: its picture drawn large, in its own shape.
CanvasBackground {
    implicitWidth: 1400
    implicitHeight: 1500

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
