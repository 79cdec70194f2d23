import QtQuick
import Vantle.Design
import Vantle.NoteEditor
import Vantle.Scenes

// A note in the paragraph views: the style fonts, inline flags, a link, the
// five highlights, inline chips (one added on save), lists, a quote, a
// table block and a divider.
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
