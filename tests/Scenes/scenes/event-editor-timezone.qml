import QtQuick
import Vantle.Design
import Vantle.EventEditor

// The time-zone popover searched for "tokyo": local time first, then Asia/Tokyo.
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
    property EventEditorModel editor: null
    // Opened once the panel has placed the field, as a click would find it.
    Timer {
        id: opener
        interval: 50
        onTriggered: {
            editor.openTimeZonePopover();
            editor.timeZoneQuery = "tokyo";
        }
    }

    Component.onCompleted: {
        const sheet = host.present(sheetComponent, { "requestKind": "newEvent" }) as EventEditorSheet;
        editor = sheet.editor;
        editor.title = "Call with the Tokyo office";
        editor.showsMoreOptions = true;
        opener.start();
    }
}
