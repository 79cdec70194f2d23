import QtQuick
import Vantle.Design
import Vantle.ReminderEditor

// The repeat popover with the recurrence editor, no repeat chosen yet.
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
        editor.title = "Take out the bins";
        editor.showRepeatPopover = true;
    }

    Component.onCompleted: root.sheet = host.present(sheetComponent, { "requestKind": "newReminder" }) as ReminderEditorSheet
}
