import QtQuick
import Vantle.Design
import Vantle.EventEditor

// A loaded event's organizer and attendees of every answer, one name too
// long for a line, the chips wrapping under the notes.
CanvasBackground {
    implicitWidth: 1220
    implicitHeight: 960

    SheetHost {
        id: host
    }
    Component {
        id: sheetComponent
        EventEditorSheet {}
    }

    Component.onCompleted: host.present(sheetComponent, { "requestKind": "editEvent" })
}
