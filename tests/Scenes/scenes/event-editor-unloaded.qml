import QtQuick
import Vantle.Design
import Vantle.EventEditor

// An edit whose event could not be read: the header says so, Save stays off
// and there is no delete area.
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
