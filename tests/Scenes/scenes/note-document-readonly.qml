import QtQuick
import Vantle.Design
import Vantle.NoteEditor
import Vantle.Scenes

// A note drawn read-only: headings, numbered runs across indents, bullets,
// checklist marks, a quoted italic line at indent 2, a table grid, chips and
// the hashtags row; the file link stays plain text.
CanvasBackground {
    implicitWidth: 600
    implicitHeight: 760

    GlassCard {
        anchors.fill: parent
        anchors.margins: 24

        Flickable {
            anchors.fill: parent
            contentHeight: documentView.height
            NoteDocumentView {
                id: documentView
                width: parent.width
                document: NoteViewScene.document
                hashtags: NoteViewScene.hashtags
            }
        }
    }
}
