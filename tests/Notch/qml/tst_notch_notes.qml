import QtQuick
import QtTest
import Vantle.Notch
import Vantle.ShellTest
import Vantle.Theming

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
            const save = findChild(composer, "composerSave")
            compare(save.enabled, data.canSave)
            // Discard shows exactly while the draft could be saved, its
            // text drawn, one height with Save and the back button.
            const discard = findChild(composer, "composerDiscard")
            compare(discard.visible, data.canSave)
            verify(discard.contentItem.implicitWidth > 0)
            compare(discard.height, save.height)
            compare(save.height, findChild(composer, "composerBack").parent.parent.implicitHeight)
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
            // The rows of the note of every row kind (see ShellTest.richNoteID), top to bottom.
        function openRich() {
            const id = ShellTest.richNoteID()
            const view = createTemporaryObject(editorComponent, root, { tabModel: ShellTest.notesTab(), noteId: id })
            tryCompare(view.editor, "appearance", "editable")
            tryVerify(() => rows(view).length === 16)
            return view
        }
        function rows(view) {
            const column = findChild(view, "paragraphColumn")
            const found = []
            for (let i = 0; i < column.children.length; ++i) {
                if (column.children[i].paragraphId !== undefined)
                    found.push(column.children[i])
            }
            return found.sort((a, b) => a.y - b.y)
        }
        function part(row, name) {
            return findChild(row, name)
        }

        function test_markers() {
            const all = rows(openRich())
            // Numbers run on across an indent and start again after a bullet.
            const expected = { 1: "1.", 2: "2.", 3: "\u2022", 4: "1.", 6: "\u2013", 8: "\u2022" }
            for (const index in expected) {
                const marker = part(all[index], "markerText")
                verify(marker.visible, "row " + index)
                compare(marker.text, expected[index], "row " + index)
                compare(marker.color, Theme.colors.textTertiary, "row " + index)
                compare(marker.font.pointSize, part(all[index], "paragraphText").font.pointSize, "row " + index)
            }
            for (const index of [0, 7, 9, 15]) {
                compare(part(all[index], "marker").width, 0, "row " + index)
                verify(!part(all[index], "markerText").visible, "row " + index)
            }
        }

        function test_theChecklistBoxFlipsTheTickAndLeavesTheText() {
            const view = openRich()
            const box = part(rows(view)[5], "checkBox")
            verify(box.visible)
            compare(box.contentItem.name, "checkmark.circle.fill")
            compare(box.contentItem.color, Theme.colors.accent)
            compare(view.editor.isDirty, false)
            mouseClick(box)
            const row = rows(view)[5]
            tryCompare(part(row, "checkBox").contentItem, "name", "circle")
            compare(part(row, "checkBox").contentItem.color, Theme.colors.textTertiary)
            compare(view.editor.isDirty, true)
            compare(part(row, "paragraphText").getText(0, 100), "Packed")
            compare(focusedRow(view), -1, "the box takes no text focus")
        }

        function test_blocksShowAsChips_data() {
            return [
                { tag: "table", index: 10, symbol: "tablecells", label: "Table" },
                { tag: "image without alternative text", index: 11, symbol: "photo", label: "Image" },
                { tag: "image with an empty one", index: 12, symbol: "photo", label: "Image" },
                { tag: "image with one", index: 13, symbol: "photo", label: "Tiles of Porto" },
                { tag: "audio", index: 14, symbol: "waveform", label: "Audio" },
            ]
        }
        function test_blocksShowAsChips(data) {
            const row = rows(openRich())[data.index]
            const chip = part(row, "blockChip")
            verify(chip.visible)
            verify(chip.height > 0)
            compare(part(row, "chipLabel").text, data.label)
            compare(part(row, "chipSymbol").name, data.symbol)
            verify(!part(row, "paragraphText").visible, "a chip is not editable")
            verify(!part(row, "divider").visible)
        }

        function test_aDividerIsALineOnlyInAPlainStyle() {
            const all = rows(openRich())
            verify(part(all[7], "divider").visible)
            verify(!part(all[7], "paragraphText").visible)
            verify(!part(all[8], "divider").visible, "a bulleted rule stays text")
            verify(part(all[8], "paragraphText").visible)
        }

        function test_aQuoteIsPaddedByItsIndentAndItsBarStaysAtTheEdge() {
            const all = rows(openRich())
            const row = all[9]
            const bar = part(row, "quoteBar")
            verify(bar.visible)
            compare(bar.mapToItem(row, 0, 0).x, 0)
            compare(bar.height, row.height)
            compare(part(row, "paragraphText").mapToItem(row, 0, 0).x, 3 * Theme.metrics.space(3))
            verify(!part(all[3], "quoteBar").visible)
        }

        function focusedRow(view) {
            const all = rows(view)
            for (let i = 0; i < all.length; ++i) {
                if (part(all[i], "paragraphText").activeFocus)
                    return i
            }
            return -1
        }

        // A move hands its caret to the one row it names, a second move made
        // before the first is reported handled wins, and the arrows pass
        // over chips.
        function test_arrowsMoveTheFocusToTheRowTheyName() {
            const view = openRich()
            const one = part(rows(view)[1], "paragraphText")
            mouseClick(one, one.width / 2, one.height / 2)
            tryVerify(() => focusedRow(view) === 1)
            compare(view.editor.focusedParagraph, rows(view)[1].paragraphId)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            tryVerify(() => focusedRow(view) === 3)
            compare(view.editor.focusedParagraph, rows(view)[3].paragraphId)

            const quote = part(rows(view)[9], "paragraphText")
            mouseClick(quote, quote.width / 2, quote.height / 2)
            tryVerify(() => focusedRow(view) === 9)
            keyClick(Qt.Key_Down)
            tryVerify(() => focusedRow(view) === 15)
            keyClick(Qt.Key_Up)
            tryVerify(() => focusedRow(view) === 9)
        }
    }
}
