import QtQuick
import Vantle.Design
import Vantle.EventEditor

// The calendar menu open over three writable calendars, the check mark on
// the selected one.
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
        editor.title = "Dentist";
        sheet.openCalendarMenu();
    }
}
