import QtQuick
import Vantle.Design
import Vantle.ReminderEditor

// An edit of a flagged subtask with a timed due outside the strip, a start, three tags, two alerts, a repeat, notes and a link.
CanvasBackground {
    id: root
    implicitWidth: 1100
    implicitHeight: 1000

    SheetHost {
        id: host
    }
    Component {
        id: sheetComponent
        ReminderEditorSheet {}
    }
    property ReminderEditorSheet sheet: null
    readonly property bool ready: root.sheet !== null && root.sheet.editor.ready
    property bool prepared: false
    onReadyChanged: if (root.ready && !root.prepared) Qt.callLater(root.prepare)

    function prepare() {
        root.prepared = true;
        const editor = root.sheet.editor;
        void editor;
    }

    Component.onCompleted: root.sheet = host.present(sheetComponent, { "requestKind": "editReminder" }) as ReminderEditorSheet
}
