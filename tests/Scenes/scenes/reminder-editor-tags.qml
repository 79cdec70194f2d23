import QtQuick
import Vantle.Design
import Vantle.ReminderEditor

// The tag popover: two tags, a typed one not yet committed, the suggestions.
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
        editor.tagInput = "home ";
        editor.tagInput = "boxes,";
        editor.tagInput = "fra";
        editor.showTagPopover = true;
    }

    Component.onCompleted: root.sheet = host.present(sheetComponent, { "requestKind": "newReminder" }) as ReminderEditorSheet
}
