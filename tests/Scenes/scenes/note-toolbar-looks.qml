import QtQuick
import Vantle.Design
import Vantle.NoteEditor
import Vantle.Theming

// The toolbar pieces: a group with an on button, plain ones and a disabled
// one; a lone button in a group; a wide text button.
CanvasBackground {
    implicitWidth: 520
    implicitHeight: 180

    Column {
        anchors.centerIn: parent
        spacing: 20

        Row {
            spacing: 16
            NoteToolbarGroup {
                NoteToolbarButton { symbol: "checklist"; isOn: true }
                NoteToolbarButton { symbol: "tablecells" }
                NoteToolbarButton { symbol: "photo" }
                NoteToolbarButton { symbol: "trash"; enabled: false }
            }
            NoteToolbarGroup {
                NoteToolbarButton { text: "Aa" }
            }
        }
        Row {
            spacing: 16
            NoteToolbarGroup {
                NoteToolbarButton { text: "Notes"; isOn: true }
                NoteToolbarButton { text: "Clipboard" }
            }
            NoteTableActionButton { symbol: "trash"; isDestructive: true; diameter: 22 }
            NoteTableActionButton { symbol: "trash"; text: "Delete Table"; isDestructive: true; isWide: true; diameter: 26; width: 180 }
        }
    }
}
