import QtQuick
import Vantle.Design
import Vantle.NoteEditor
import Vantle.Scenes

// The same note with a selection from the body text across the highlights
// into the chips line: the anchor paragraph shows its own selection, the
// others are painted.
CanvasBackground {
    id: root

    implicitWidth: 560
    implicitHeight: 600

    GlassCard {
        anchors.fill: parent
        anchors.margins: 24

        NoteParagraphList {
            anchors.fill: parent
            session: NoteScene.session
        }
    }

    Component.onCompleted: NoteScene.prepare()
}
