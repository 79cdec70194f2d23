import QtQuick
import Vantle.Design
import Vantle.ReminderEditor

// The start popover over a timed due with a start an hour before.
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
        editor.title = "Dentist";
        editor.setDueHasTime(true);
        editor.setStartHasTime(true);
        editor.showStartPopover = true;
    }

    Component.onCompleted: root.sheet = host.present(sheetComponent, { "requestKind": "newReminder" }) as ReminderEditorSheet
}
