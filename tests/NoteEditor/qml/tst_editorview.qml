import QtQuick
import QtQuick.Controls
import QtTest
import Vantle.NoteEditor
import NoteEditorTest

// The editor's rows and surface over real sessions and a controller whose
// writes are counted.
Item {
    id: root
    width: 720
    height: 640

    EditorFixtures {
        id: fixtures
    }
    Component {
        id: listComponent
        NoteParagraphList {
            width: 560
            height: 600
            showsEndArea: true
            // As the editor insets its rows, clear of the scroll bar.
            horizontalInset: 24
            onEndAreaClicked: session.focusEndOfNote()
        }
    }
    Component {
        id: viewComponent
        NoteContentView {
            width: 720
            height: 600
        }
    }

    // The first object of that name under the item, in its visual children
    // and its other data (popups, menus).
    function named(item, name) {
        if (!item)
            return null;
        if (item.objectName === name)
            return item;
        const lists = [item.children || [], item.data || []];
        for (const list of lists)
            for (let i = 0; i < list.length; ++i) {
                if (list[i] === item)
                    continue;
                const found = named(list[i], name);
                if (found)
                    return found;
            }
        return null;
    }
    // The rows of a paragraph list, top to bottom.
    function rowsOf(list) {
        const found = [];
        const visit = item => {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i];
                if (child.objectName.startsWith("row_"))
                    found.push(child);
                else
                    visit(child);
            }
        };
        visit(list.contentItem);
        return found.sort((a, b) => a.y - b.y);
    }
    function textOf(row) {
        return named(row, "paragraphText");
    }

    TestCase {
        name: "NoteEditorView"
        when: windowShown

        function makeList(rows) {
            const session = fixtures.session(rows);
            const list = createTemporaryObject(listComponent, root, { session: session });
            waitForRendering(list);
            return list;
        }

        function clickEnd(edit) {
            mouseClick(edit, edit.width - 2, edit.height / 2);
            tryVerify(() => edit.activeFocus, 2000, "the paragraph takes the caret");
        }

        function test_rowsShowEachKindAndSurviveEditsAround() {
            const list = makeList([{ text: "Title", style: "title" }, { table: [["a", "b"], ["c", "d"]] }, { image: "plan.png" },
                { chip: "Quote.pdf" }, { divider: true }, { text: "Last" }]);
            const rows = rowsOf(list);
            compare(rows.map(r => r.objectName), ["row_text", "row_table", "row_image", "row_chip", "row_divider", "row_text"]);
            verify(named(rows[1], "cellEditor"), "a table row holds a grid");
            verify(named(rows[3], "attachmentChip").visible);
            verify(!named(rows[1], "paragraphText").visible, "only text rows show a text view");
            for (let i = 1; i < rows.length; ++i)
                verify(rows[i].y >= rows[i - 1].y + rows[i - 1].height, "rows never overlap");

            // Deleting a block keeps every other row's item (and its caret position).
            const last = rows[5];
            clickEnd(textOf(last));
            mouseClick(named(rows[3], "chipDelete"));
            tryVerify(() => rowsOf(list).length === 5);
            verify(rowsOf(list)[4] === last, "the last row is the same item");
            compare(textOf(last).cursorPosition, 4, "its text view kept its caret position");
        }

        // A long note makes the rows below its first screen after the first
        // frame; whatever reaches such a row before then makes it at once.
        function test_longNoteRowsComeLaterAndAtOnceWhenAskedFor() {
            const paragraphs = [];
            for (let i = 0; i < 150; ++i)
                paragraphs.push({ text: "P" + i });
            // Not yet rendered: no frame, so only the first screen is made.
            let list = createTemporaryObject(listComponent, root, { session: fixtures.session(paragraphs) });
            let rows = rowsOf(list);
            compare(rows.length, 150);
            verify(textOf(rows[0]), "the first row is made");
            verify(!textOf(rows[149]), "the last row waits for the first frame");
            list.session.focusEndOfNote();
            const last = textOf(rows[149]);
            verify(last, "a focus request makes its row at once");
            tryVerify(() => last.activeFocus && last.cursorPosition === 4);
            tryVerify(() => list.rowsComplete, 10000, "the other rows follow");
            verify(rows.every(row => textOf(row)));

            // Select All before the other rows are made covers every paragraph.
            list = createTemporaryObject(listComponent, root, { session: fixtures.session(paragraphs) });
            rows = rowsOf(list);
            verify(!textOf(rows[149]));
            textOf(rows[0]).forceActiveFocus();
            keyClick(Qt.Key_A, Qt.ControlModifier);
            keyClick(Qt.Key_X);
            compare(fixtures.texts(list.session), ["x"]);
        }

        // Rows far from the viewport draw nothing and end the hover walk, yet
        // keep their place, and a paragraph scrolled away keeps its caret
        // and takes typing.
        function test_rowsFarOutsideTheViewDrawNothingAndKeepTheirState() {
            const paragraphs = [];
            for (let i = 0; i < 200; ++i)
                paragraphs.push({ text: "P" + i });
            const list = makeList(paragraphs);
            tryVerify(() => list.rowsComplete, 10000);
            const rows = rowsOf(list);
            const drawn = row => row.opacity === 1 && !row.clip;
            verify(list.contentHeight > 3 * list.height + 1024, "the note reaches well past the band");
            verify(drawn(rows[0]) && !drawn(rows[199]));
            compare(rows[199].height, rows[198].height, "a row out of view keeps its size");
            verify(rows[199].y >= rows[198].y + rows[198].height);

            const edit = textOf(rows[1]);
            clickEnd(edit);
            list.contentY = list.contentHeight - list.height;
            tryVerify(() => drawn(rows[199]) && !drawn(rows[1]), 2000, "the band follows the scroll");
            verify(edit.activeFocus, "the paragraph scrolled away keeps the caret");
            keyClick(Qt.Key_X);
            compare(fixtures.texts(list.session)[1], "P1x");
            list.contentY = 0;
            tryVerify(() => drawn(rows[1]));
            compare(edit.cursorPosition, 3);
        }

        function test_focusRequestsReachTheRowAndANewRequestAppliesAgain() {
            const list = makeList([{ text: "One" }, { text: "Two" }]);
            const rows = rowsOf(list);
            clickEnd(textOf(rows[0]));
            keyClick(Qt.Key_Return);
            tryVerify(() => rowsOf(list).length === 3);
            const added = textOf(rowsOf(list)[1]);
            tryVerify(() => added.activeFocus, 2000, "Return hands the caret to the new paragraph");
            keyClick(Qt.Key_X);
            compare(fixtures.texts(list.session), ["One", "x", "Two"]);

            // The end area asks for the end of the last paragraph; a second
            // identical request is a new one and moves the caret again.
            const end = named(list, "endArea");
            const lastEdit = textOf(rowsOf(list)[2]);
            mouseClick(end, 40, 40);
            tryVerify(() => lastEdit.activeFocus && lastEdit.cursorPosition === 3);
            keyClick(Qt.Key_Home);
            compare(lastEdit.cursorPosition, 0);
            mouseClick(end, 40, 40);
            tryCompare(lastEdit, "cursorPosition", 3);
        }

        // The frames the window draws over one blink of the caret: none once
        // nothing on it moves, whatever draws the caret (ours or the text
        // view's own blink).
        function framesOverABlink(item) {
            const window = item.Window.window;
            let frames = 0;
            const count = () => ++frames;
            window.frameSwapped.connect(count);
            wait(Math.max(200, Qt.styleHints.cursorFlashTime)); // qmllint disable type
            window.frameSwapped.disconnect(count);
            return frames;
        }
        // Whether, within a few blinks, one passes without a frame.
        function comesToRest(item) {
            for (let blink = 0; blink < 6; ++blink) {
                if (framesOverABlink(item) === 0)
                    return true;
            }
            return false;
        }

        // A focused paragraph or table cell blinks while it is used, then
        // rests shown and still with the text view's own blink stopped, so
        // left alone it asks for no frames; a move wakes it.
        function test_focusedTextRests_data() {
            return [{ tag: "paragraph", target: "paragraphText", row: 0 }, { tag: "table cell", target: "cellEditor", row: 1 }];
        }
        function test_focusedTextRests(data) {
            const list = makeList([{ text: "One" }, { table: [["a", "b"]] }]);
            const edit = named(rowsOf(list)[data.row], data.target);
            clickEnd(edit);
            const caret = named(edit, "caret");
            verify(caret, "the text view draws the app's caret");
            if (Qt.styleHints.cursorFlashTime <= 1) // qmllint disable type
                skip("the desktop asks for a caret that does not blink");
            caret.restAfter = 60000;
            keyClick(Qt.Key_X);
            verify(edit.cursorVisible);
            verify(framesOverABlink(edit) > 0, "each blink is drawn");
            caret.restAfter = 100;
            keyClick(Qt.Key_Left);
            verify(comesToRest(edit), "the caret rests once left alone: a blink passes without a frame");
            verify(caret.visible, "resting, the caret shows");
            verify(!edit.cursorVisible, "the text view's own blink stops");
            keyClick(Qt.Key_Right);
            verify(!caret.resting, "a move wakes it");
            verify(edit.cursorVisible);
            caret.restAfter = 10000;
        }

        function test_endAreaAfterABlockAddsAParagraph() {
            const list = makeList([{ text: "Top" }, { divider: true }]);
            const end = named(list, "endArea");
            verify(end.height >= 160);
            mouseClick(end, 40, 40);
            tryVerify(() => rowsOf(list).length === 3 && rowsOf(list)[2].objectName === "row_text");
            const added = rowsOf(list)[2];
            compare(added.objectName, "row_text");
            tryVerify(() => textOf(added).activeFocus);
        }

        function test_markersNumberBulletAndAlignInOneDigitBox() {
            const rows = [];
            for (let i = 0; i < 10; ++i)
                rows.push({ text: "Item " + (i + 1), style: "numbered" });
            rows.push({ text: "Dot", style: "bulleted" });
            rows.push({ text: "Dash", style: "dashed" });
            const shown = rowsOf(makeList(rows));
            const markers = shown.map(r => named(r, "markerText"));
            compare(markers[0].text, "1.");
            compare(markers[9].text, "10.");
            compare(markers[10].text, "\u2022");
            compare(markers[11].text, "\u2013");
            const box = named(shown[0], "marker");
            compare(named(shown[9], "marker").width, box.width, "one box width for one and two digits");
            verify(markers[9].contentWidth <= box.width + 0.5, "the widest number fits");
            compare(markers[0].horizontalAlignment, Text.AlignRight);
            compare(textOf(shown[0]).x, textOf(shown[9]).x, "texts start in one column");
            verify(textOf(shown[10]).x < textOf(shown[0]).x, "a bullet needs less room than two digits");
        }

        function test_checkboxTogglesTheParagraphsMark() {
            const list = makeList([{ text: "Milk", style: "checklist" }, { text: "Eggs", style: "checklist", checked: true }]);
            const rows = rowsOf(list);
            const box = named(rows[0], "checkbox");
            verify(box.visible);
            verify(!named(rows[0], "markerText").visible);
            compare(box.Accessible.name, "Unchecked");
            mouseClick(box);
            tryVerify(() => fixtures.isChecked(list.session, 0));
            tryVerify(() => box.Accessible.name === "Checked");
            verify(fixtures.isChecked(list.session, 1), "the other item keeps its mark");
            mouseClick(named(rows[1], "checkbox"));
            tryVerify(() => !fixtures.isChecked(list.session, 1));
        }

        function test_blockDeletion_data() {
            return [
                { tag: "divider", row: { divider: true }, kind: "row_divider", button: "dividerDelete" },
                { tag: "image", row: { image: "plan.png" }, kind: "row_image", button: "imageDelete" },
                { tag: "chip", row: { chip: "Quote.pdf" }, kind: "row_chip", button: "chipDelete" },
            ];
        }

        function test_blockDeletion(data) {
            const list = makeList([{ text: "Above" }, data.row, { text: "Below" }]);
            const block = rowsOf(list)[1];
            compare(block.objectName, data.kind);
            // Hover controls show while the pointer is over the block.
            mouseMove(block, block.width / 2, block.height / 2);
            const button = named(block, data.button);
            tryVerify(() => button.visible && button.opacity > 0.99);
            mouseClick(button);
            tryVerify(() => fixtures.texts(list.session).length === 2);
            compare(fixtures.texts(list.session), ["Above", "Below"]);
            compare(rowsOf(list).map(r => r.objectName), ["row_text", "row_text"]);
        }

        // The text of the table cell whose editor has the caret, or null.
        function focusedCell(item) {
            if (item.objectName === "cellEditor" && item.activeFocus)
                return item.text;
            for (let i = 0; i < item.children.length; ++i) {
                const found = focusedCell(item.children[i]);
                if (found !== null)
                    return found;
            }
            return null;
        }

        // Backspace at the start of the paragraph below a table steps into
        // its last cell, Delete at the end of the one above into its first;
        // next to an image the same keys remove it.
        function test_keysNextToABlock_data() {
            return [
                { tag: "Backspace below a table", block: { table: [["a", "b"], ["c", "d"]] }, key: Qt.Key_Backspace, from: 2, cell: "d" },
                { tag: "Delete above a table", block: { table: [["a", "b"], ["c", "d"]] }, key: Qt.Key_Delete, from: 0, cell: "a" },
                { tag: "Backspace below an image", block: { image: "plan.png" }, key: Qt.Key_Backspace, from: 2 },
                { tag: "Delete above an image", block: { image: "plan.png" }, key: Qt.Key_Delete, from: 0 },
            ];
        }
        function test_keysNextToABlock(data) {
            const list = makeList([{ text: "Above" }, data.block, { text: "Below" }]);
            const rows = rowsOf(list);
            const edit = textOf(rows[data.from]);
            clickEnd(edit);
            if (data.key === Qt.Key_Backspace)
                keyClick(Qt.Key_Home);
            keyClick(data.key);
            if (data.cell) {
                tryVerify(() => focusedCell(rows[1]) === data.cell, 2000, "the caret is in the cell");
                compare(rowsOf(list).length, 3, "the table stays");
                return;
            }
            tryVerify(() => rowsOf(list).length === 2);
            compare(fixtures.texts(list.session), ["Above", "Below"]);
            verify(edit.activeFocus, "the paragraph keeps the caret");
            compare(edit.cursorPosition, data.key === Qt.Key_Backspace ? 0 : 5);
        }

        function makeView(rows) {
            const controller = fixtures.controller(rows);
            const view = createTemporaryObject(viewComponent, root, { controller: controller });
            tryVerify(() => view.editing, 2000, "the body loads and the surface shows");
            waitForRendering(view);
            return view;
        }

        function test_toolbarFollowsTheFocusAndTheUnsavedEdits() {
            const view = makeView([{ text: "Hello" }, { text: "World" }]);
            const commands = ["formatButton", "checklistButton", "tableButton", "dividerButton", "mediaButton"];
            // Before the text had the caret they act on its first paragraph.
            for (const name of commands)
                verify(named(view, name).enabled, name + " works before a click in the text");
            const save = named(view, "saveButton");
            verify(!save.enabled, "nothing to save yet");
            verify(named(view, "reminderButton").enabled, "note commands need no focus");

            const list = named(view, "paragraphList");
            const first = textOf(rowsOf(list)[0]);
            const second = textOf(rowsOf(list)[1]);
            verify(!named(view, "checklistButton").isOn);
            mouseClick(named(view, "checklistButton"));
            tryVerify(() => first.activeFocus, 1000, "the caret goes into the new checklist item");
            tryVerify(() => named(view, "checklistButton").isOn, 1000, "the checklist command shows on");
            keyClick(Qt.Key_L, Qt.ControlModifier | Qt.ShiftModifier);
            tryVerify(() => !named(view, "checklistButton").isOn, 1000, "the shortcut turns it back");
            // After that, the paragraph the caret was in last.
            clickEnd(second);
            mouseClick(named(view, "checklistButton"));
            tryVerify(() => second.activeFocus && named(view, "checklistButton").isOn, 1000, "the second paragraph");
            keyClick(Qt.Key_Exclam);
            tryVerify(() => save.enabled, 1000, "an edit enables Save");
            mouseClick(save);
            tryCompare(fixtures, "writes", 1);
            tryVerify(() => !save.enabled, 2000, "a written note has nothing left to save");
        }

        function test_formatPopoverHandsTheSelectionBack() {
            const view = makeView([{ text: "Half bold" }]);
            const list = named(view, "paragraphList");
            const edit = textOf(rowsOf(list)[0]);
            clickEnd(edit);
            keyClick(Qt.Key_Left, Qt.ShiftModifier);
            keyClick(Qt.Key_Left, Qt.ShiftModifier);
            keyClick(Qt.Key_Left, Qt.ShiftModifier);
            compare(edit.selectedText, "old");
            const format = named(view, "formatButton");
            const popover = named(view, "formatPopover");
            mouseClick(format);
            tryVerify(() => popover.opened);
            verify(format.isOn, "the button shows its popover is open");
            keyClick(Qt.Key_Escape);
            tryVerify(() => !popover.visible);
            tryVerify(() => edit.activeFocus, 2000, "the caret returns to the paragraph");
            compare(edit.selectedText, "old", "with the selection it had");
            // What the popover applies acts on that range.
            mouseClick(format);
            tryVerify(() => popover.opened);
            mouseClick(named(popover.contentItem, "formatBold"));
            tryVerify(() => fixtures.runCount(view.controller.session, 0) === 2);
            verify(fixtures.isBold(view.controller.session, 0, 1));
            verify(!fixtures.isBold(view.controller.session, 0, 0));
        }

        // A command's tooltip shows under the pointer, where the menu it opens
        // puts its first item: it goes while the menu is open.
        function test_aCommandsTooltipLeavesItsMenuUncovered_data() {
            return [
                { tag: "media", button: "mediaButton", menu: "mediaMenu" },
                { tag: "share", button: "shareButton", menu: "shareMenu" },
                { tag: "format", button: "formatButton", menu: "formatPopover" },
            ];
        }
        function test_aCommandsTooltipLeavesItsMenuUncovered(data) {
            const view = makeView([{ text: "Hello" }]);
            clickEnd(textOf(rowsOf(named(view, "paragraphList"))[0]));
            const button = named(view, data.button);
            tryVerify(() => button.enabled);
            mouseMove(button, button.width / 2, button.height / 2);
            tryVerify(() => button.helpShown, 3000, "the tooltip shows on hover");
            verify(button.ToolTip.visible === true, "as the button asks");
            mouseClick(button);
            const menu = named(view, data.menu);
            tryVerify(() => menu.opened);
            tryVerify(() => !button.helpShown, 1000, "the tooltip goes as the menu opens");
            mouseMove(button, button.width / 2 + 1, button.height / 2);
            tryVerify(() => button.hovered, 1000, "the pointer is back over the button");
            // The tooltip would show only after its delay: what is read is
            // the button's request, which starts that delay.
            verify(!button.ToolTip.visible, "and is not asked for while it is open");
            verify(!button.helpShown, "and stays away while it is open");
            keyClick(Qt.Key_Escape);
            tryVerify(() => !menu.visible);
        }
    }
}
