import QtQuick
import Vantle.Theming
import Vantle.Notch
import Vantle.Scenes.NotchNotes
// The compact note editor: changed.
Rectangle {
    color: Theme.colors.background
    implicitWidth: 600
    implicitHeight: 520

    NotchNoteEditorView {
        id: view
        anchors.fill: parent
        anchors.margins: 16
        tabModel: NotchNotesScenes.editorTab
        noteId: NotchNotesScenes.richNoteId
    }
    // The mock loads at once, so the note may be editable before this runs.
    property bool changed: false
    function changeOnce() {
        if (changed || view.editor.appearance !== "editable")
            return
        changed = true
        NotchNotesScenes.changeElsewhere(view.editor)
    }
    Component.onCompleted: changeOnce()
    Connections {
        target: view.editor
        function onAppearanceChanged() { changeOnce() }
    }
}
