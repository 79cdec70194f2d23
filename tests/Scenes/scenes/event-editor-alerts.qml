import QtQuick
import Vantle.Design
import Vantle.EventEditor

// Three alerts (the field reads "10 min before +2"), the more-options panel
// open and the add-alert popover open beside its button.
CanvasBackground {
    implicitWidth: 1220
    implicitHeight: 1040

    SheetHost {
        id: host
    }
    Component {
        id: sheetComponent
        EventEditorSheet {}
    }
    property EventEditorModel editor: null
    // Opened once the panel has placed the button, as a click would find it.
    Timer {
        id: opener
        interval: 50
        onTriggered: editor.showAddAlertPopover = true
    }

    Component.onCompleted: {
        const sheet = host.present(sheetComponent, { "requestKind": "newEvent" }) as EventEditorSheet;
        editor = sheet.editor;
        editor.title = "Flight to Lisbon";
        editor.pickPrimaryAlarm({ "relative": -600 });
        editor.pickAddedAlarm({ "relative": -3600 });
        editor.pickAddedAlarm({ "relative": -86400 });
        editor.showsMoreOptions = true;
        opener.start();
    }
}
