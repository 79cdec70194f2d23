import QtQuick
import Vantle.Design
import Vantle.EventEditor

// The times popover on "Ends" after an end was set before the start: the
// message under the picker and under the timeline.
CanvasBackground {
    implicitWidth: 1220
    implicitHeight: 900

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
        editor.title = "Design review";
        editor.openCustomDuration();
        editor.setEndTime(new Date(editor.start.getTime() - 30 * 60000));
    }
}
