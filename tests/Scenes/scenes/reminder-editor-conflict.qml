import QtQuick
import Vantle.Design
import Vantle.ReminderEditor
import Vantle.Scenes.ReminderEditor

// The edit after another app saved its own title between open and Save: the typed title stays, the notice names theirs.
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
        editor.title = "Book the van for Saturday";
        ReminderEditorElsewhere.saveTitle("Book the moving van for Saturday morning");
        editor.startSave();
    }

    Component.onCompleted: root.sheet = host.present(sheetComponent, { "requestKind": "editReminder" }) as ReminderEditorSheet
}
