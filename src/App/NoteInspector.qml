import QtQuick
import Vantle.Notes

// The detail column's note inspector over the installed services and
// navigation; the column hands it the selected note's key.
NoteInspectorView {
    id: root

    property string itemKey

    inspector: NoteInspectorModel {
        noteID: root.itemKey
    }
}
