import QtQuick
import Vantle.Design
import Vantle.EventEditor

// A stored rule the editor cannot show (daily on weekdays only): the Repeat
// field reads "Custom" and Advanced Repeat shows only its notice.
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
        const sheet = host.present(sheetComponent, { "requestKind": "editEvent" }) as EventEditorSheet;
        sheet.editor.showsMoreOptions = true;
    }
}
