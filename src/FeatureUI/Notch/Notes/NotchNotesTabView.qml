import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.Notch

// The notes tab of the notch panel: the note editor while a note is open,
// else the composer while a note is drafted, else the list of recent or
// pinned notes. The switches between the three run inside a 0.16 s ease-out.
// Its components are not bound to this file: the panel makes the tab where
// Qt 6.4 refuses a bound one, so the linter cannot tell the ids they read
// from globals (its unqualified check is off around them).
Item {
    id: root
    objectName: "notchNotesTab"

    property NotchPanelModel model: null
    property var services
    property var tabModel: null
    // Anything but a notes tab model (none yet) shows nothing.
    readonly property NotchNotesTabModel notes: root.tabModel instanceof NotchNotesTabModel ? root.tabModel : null
    property NotchPanelActions actions: null
    readonly property NotchPanelModel panelModel: root.model

    // "editor", "waiting", "missing", "composer" or "list".
    readonly property string mode: {
        if (!panelModel || !notes)
            return "empty"
        const open = panelModel.editingNoteID
        if (open.length > 0) {
            if (notes.hasNote(open))
                return "editor"
            return notes.isLoading ? "waiting" : "missing"
        }
        return panelModel.isComposingNote ? "composer" : "list"
    }

    function animated(change) {
        Transaction.animate(Motion.curve(Easing.OutQuad, 0.16), change)
    }

    // One sync request each time the tab comes on screen.
    Component.onCompleted: {
        if (notes)
            notes.requestCloudSync()
        if (mode === "missing")
            Qt.callLater(root.closeMissing) // qmllint disable type
    }

    Loader {
        objectName: "editorLoader"
        anchors.fill: parent
        active: root.mode === "editor"
        sourceComponent: NotchNoteEditorView {
            // qmllint disable unqualified
            tabModel: root.notes
            noteId: root.panelModel.editingNoteID
            actions: root.actions
            onCloseRequested: root.animated(() => root.panelModel.closeNote())
            // qmllint enable unqualified
        }
    }
    BusyIndicator {
        anchors.centerIn: parent
        visible: root.mode === "waiting"
        running: visible
    }
    // A note no longer among the loaded ones closes by itself, a turn
    // later so the switch is not made inside the mode's own evaluation.
    onModeChanged: if (mode === "missing") Qt.callLater(root.closeMissing) // qmllint disable type
    function closeMissing() {
        if (root.mode === "missing")
            root.panelModel.closeNote()
    }
    Loader {
        objectName: "composerLoader"
        anchors.fill: parent
        active: root.mode === "composer"
        sourceComponent: NotchNewNoteView {
            // qmllint disable unqualified
            panelModel: root.panelModel
            // qmllint enable unqualified
        }
    }
    Loader {
        objectName: "listLoader"
        anchors.fill: parent
        active: root.mode === "list"
        sourceComponent: NotchNotesListView {
            // qmllint disable unqualified
            tabModel: root.notes
            actions: root.actions
            onNewNoteRequested: root.animated(() => root.panelModel.isComposingNote = true)
            // qmllint enable unqualified
            onOpenRequested: id => root.animated(() => root.panelModel.openNote(id))
        }
    }
}
