import QtQuick
import Vantle.Design
import Vantle.NoteEditor
import Vantle.Scenes

// An editable table with its second row selected (its toolbar over the
// grip) and the pointer on Delete Row: the row tinted for deletion.
CanvasBackground {
    implicitWidth: 620
    implicitHeight: 300

    GlassCard {
        anchors.fill: parent
        anchors.margins: 24

        NoteTableView {
            id: table
            width: parent.width
            table: NoteViewScene.table
            canDelete: true
            Component.onCompleted: {
                table.grid.isHovering = true;
                table.grid.toggleLine(true, 1);
                table.grid.setPreviewAction(4);
            }
        }
    }
}
