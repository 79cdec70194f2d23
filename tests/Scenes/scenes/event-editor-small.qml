import QtQuick
import Vantle.Design
import Vantle.EventEditor

// The smallest main window (900 × 600) with the panel open: the main card
// narrows beside it and the sheet scrolls.
CanvasBackground {
    implicitWidth: 900
    implicitHeight: 600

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
        editor.title = "Weekly sync";
        editor.showsMoreOptions = true;
    }
}
