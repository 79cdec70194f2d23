import QtQuick
import Vantle.Design
import Vantle.EventEditor

// A two-day all-day event: the strip's all-day bar, "All day" on the pill,
// its last day under the date and the times popover's all-day notice with
// the last day's row.
CanvasBackground {
    implicitWidth: 1220
    implicitHeight: 860

    SheetHost {
        id: host
    }
    Component {
        id: sheetComponent
        EventEditorSheet {}
    }

    Component.onCompleted: {
        const sheet = host.present(sheetComponent, { "requestKind": "newEvent" }) as EventEditorSheet;
        const editor = sheet.editor;
        editor.tapBlock();
    }
}
