import QtQuick
import QtTest
import Vantle.Notch
import Vantle.ShellTest

Item {
    id: root
    width: 600
    height: 420

    TestCase {
        name: "NotchNotesTab"
        when: windowShown

        Component {
            id: tabComponent
            NotchNotesTabView {
                width: 600
                height: 420
            }
        }
        Component {
            id: editorComponent
            NotchNoteEditorView {
                width: 600
                height: 420
            }
        }
        Component {
            id: composerComponent
            NotchNewNoteView {
                width: 600
                height: 360
            }
        }

        function makeTab() {
            ShellTest.clear()
            return createTemporaryObject(tabComponent, root, { model: ShellTest.panel("notes"), tabModel: ShellTest.notesTab() })
        }

        function loaded(view, name) {
            return findChild(view, name).item
        }

        function test_modeFollowsThePanelModel() {
            const view = makeTab()
            const panel = view.model
            compare(view.mode, "list")
            verify(loaded(view, "listLoader") !== null)

            panel.isComposingNote = true
            compare(view.mode, "composer")
            verify(loaded(view, "composerLoader") !== null)
            compare(loaded(view, "listLoader"), null)

            panel.openNote(ShellTest.noteID("Grocery list"))
            compare(panel.isComposingNote, false)
            compare(view.mode, "editor")
            tryVerify(() => loaded(view, "editorLoader") !== null)

            panel.closeNote()
            compare(view.mode, "list")
            compare(loaded(view, "editorLoader"), null)
        }

        function test_aNoteNoLongerListedClosesItself() {
            const view = makeTab()
            view.model.openNote("x-coredata://gone/ICNote/p404")
            tryCompare(view.model, "editingNoteID", "")
            compare(view.mode, "list")
        }

        function test_anotherTabModelShowsNothing() {
            const view = createTemporaryObject(tabComponent, root, { model: ShellTest.panel("notes"), tabModel: ShellTest })
            compare(view.mode, "empty")
        }

        function makeComposer(title, body) {
            ShellTest.clear()
            const panel = ShellTest.panel("notes")
            panel.isComposingNote = true
            panel.noteDraftTitle = title
            panel.noteDraftBody = body
            return createTemporaryObject(composerComponent, root, { panelModel: panel })
        }

        function test_composerSaveFollowsTheDraft_data() {
            return [
                { tag: "empty", title: "", body: "", canSave: false },
                { tag: "blank", title: "  ", body: "\n\n", canSave: false },
                { tag: "a title", title: "Packing", body: "", canSave: true },
                { tag: "a body", title: "", body: "Milk", canSave: true },
            ]
        }
        function test_composerSaveFollowsTheDraft(data) {
            const composer = makeComposer(data.title, data.body)
            compare(findChild(composer, "composerSave").enabled, data.canSave)
        }

        function test_composerFocusesTheFirstEmptyField_data() {
            return [
                { tag: "no title", title: "", field: "composerTitle" },
                { tag: "a title", title: "Packing", field: "composerBody" },
            ]
        }
        function test_composerFocusesTheFirstEmptyField(data) {
            const composer = makeComposer(data.title, "")
            tryVerify(() => findChild(composer, data.field).activeFocus)
        }

        function test_aDoubleCtrlReturnCreatesOneNote() {
            const composer = makeComposer("Packing", "Passport")
            const before = ShellTest.createdNotes()
            keyClick(Qt.Key_Return, Qt.ControlModifier)
            keyClick(Qt.Key_Return, Qt.ControlModifier)
            tryCompare(composer.panelModel, "isComposingNote", false)
            compare(ShellTest.createdNotes(), before + 1)
            compare(composer.panelModel.noteDraftTitle, "")
        }

        function focusedText(view) {
            const column = findChild(view, "paragraphColumn")
            for (let i = 0; i < column.children.length; ++i) {
                const text = findChild(column.children[i], "paragraphText")
                if (text && text.activeFocus)
                    return text
            }
            return null
        }

        function test_aTapBelowTheTextFocusesTheLastParagraphAndTypingSaves() {
            const notes = ShellTest.notesTab()
            const view = createTemporaryObject(editorComponent, root, { tabModel: notes, noteId: ShellTest.noteID("Grocery list") })
            tryCompare(view.editor, "appearance", "editable")
            const tap = findChild(view, "tapArea")
            mouseClick(tap, tap.width / 2, 10)
            tryVerify(() => focusedText(view) !== null)
            keyClick(Qt.Key_X)
            tryCompare(view.editor, "isDirty", true)
            keyClick(Qt.Key_S, Qt.ControlModifier)
            tryCompare(view.editor, "isDirty", false)
        }
    }
}
