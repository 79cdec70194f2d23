import QtQuick
import QtTest
import Vantle.Theming
import Vantle.Design
import Vantle.Clipboard

Item {
    id: root
    width: 900
    height: 700

    function clipWhere(test) {
        const items = Clipboard.history.items;
        for (let i = 0; i < items.count; ++i) {
            const row = Clipboard.row(i);
            if (test(row))
                return row;
        }
        return null;
    }

    Component {
        id: editorComponent
        ClipTextEditor {
            property int closes: 0
            x: 20
            y: 20
            width: 640
            height: 520
            history: Clipboard.history
            onClosed: closes += 1
        }
    }

    TestCase {
        name: "ClipEditor"
        when: windowShown

        function openEditor(clipID) {
            const editor = createTemporaryObject(editorComponent, root, { clipID: clipID });
            verify(editor);
            const field = findChild(editor, "clipEditorText");
            tryCompare(field, "activeFocus", true);
            return editor;
        }

        function test_closingWithoutSavingWritesNothing_data() {
            return [{ tag: "close button", way: "close" }, { tag: "Escape", way: "escape" }, { tag: "Cancel", way: "cancel" }];
        }
        function test_closingWithoutSavingWritesNothing(data) {
            const clip = clipWhere(row => row.kind === "text" && row.text.startsWith("Call the framer"));
            verify(clip);
            const editor = openEditor(clip.id);
            compare(findChild(editor, "clipEditorTitle").text, "Edit Clip");
            keyClick(Qt.Key_End);
            keyClick(Qt.Key_X);
            verify(editor.model.canSave);
            if (data.way === "escape")
                keyClick(Qt.Key_Escape);
            else
                mouseClick(findChild(editor, data.way === "close" ? "clipEditorClose" : "clipEditorCancel"));
            compare(editor.closes, 1);
            wait(50);
            compare(clipWhere(row => row.id === clip.id).text, clip.text);
        }

        function test_savingWritesThenCloses_data() {
            return [{ tag: "Save button", shortcut: false }, { tag: "Ctrl+Return", shortcut: true }];
        }
        function test_savingWritesThenCloses(data) {
            const clip = clipWhere(row => row.kind === "text" && row.text.startsWith("Call the framer"));
            const editor = openEditor(clip.id);
            const edited = clip.text + " (" + data.tag + ")";
            findChild(editor, "clipEditorText").text = edited;
            verify(editor.model.canSave);
            if (data.shortcut)
                keyClick(Qt.Key_Return, Qt.ControlModifier);
            else
                mouseClick(findChild(editor, "clipEditorSave"));
            tryCompare(editor, "closes", 1);
            compare(clipWhere(row => row.id === clip.id).text, edited);
        }

        function test_saveNeedsTextAndAChange() {
            const creating = openEditor(0);
            compare(findChild(creating, "clipEditorTitle").text, "New Clip");
            compare(findChild(creating, "clipEditorSource").text, "Typed in Vantle");
            const save = findChild(creating, "clipEditorSave");
            compare(save.enabled, false);
            keyClick(Qt.Key_Space);
            keyClick(Qt.Key_Return);
            keyClick(Qt.Key_Space);
            compare(save.enabled, false);
            // Ctrl+Return with Save disabled writes nothing and keeps the sheet.
            keyClick(Qt.Key_Return, Qt.ControlModifier);
            wait(50);
            compare(creating.closes, 0);
            keyClick(Qt.Key_A);
            compare(save.enabled, true);
            creating.destroy();

            const clip = clipWhere(row => row.kind === "text");
            const editing = openEditor(clip.id);
            const editSave = findChild(editing, "clipEditorSave");
            compare(editSave.enabled, false);
            keyClick(Qt.Key_End, Qt.ControlModifier);
            keyClick(Qt.Key_Space);
            compare(editSave.enabled, true);
        }
    }
}
