import QtQuick
import Vantle.Design
import Vantle.ReminderEditor

// The due popover from the custom tile, with a time added.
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
        editor.showDuePopover = true;
    }

    Component.onCompleted: root.sheet = host.present(sheetComponent, { "requestKind": "newReminder" }) as ReminderEditorSheet
}
