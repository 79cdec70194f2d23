import QtQuick
import Vantle.Design
import Vantle.EventEditor

// The event editor for a new event: a phrase typed into the title, its
// preview under it, the default length from now.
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
        editor.title = "Lunch with Sam tomorrow at 1pm at Café Central";
    }
}
