import QtQuick
import Vantle.Design
import Vantle.ReminderEditor

// The list menu opened: three lists, the Subtask Of submenu.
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
        editor.title = "Pack the books";
        root.sheet.openListMenu();
    }

    Component.onCompleted: root.sheet = host.present(sheetComponent, { "requestKind": "newReminder" }) as ReminderEditorSheet
}
