import QtQuick
import Vantle.Design
import Vantle.EventEditor

// An edit of a stored event with a long title, location, link and notes,
// the more-options panel open (Show As on Tentative, the delete button).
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
        const editor = sheet.editor;
        editor.showsMoreOptions = true;
    }
}
