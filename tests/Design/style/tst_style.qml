import QtQuick
import QtQuick.Controls
import QtTest
import Vantle.Theming

Item {
    id: root
    width: 600
    height: 500

    Menu {
        id: menu
        MenuItem { id: copyItem; text: "Copy"; icon.name: "doc.on.doc"; shortcutText: "Ctrl+C" }
        MenuItem { id: disabledItem; text: "Paste"; enabled: false }
        MenuSeparator {}
        MenuItem { id: deleteItem; text: "Delete"; icon.name: "trash"; destructive: true }
    }

    // A light window with one dark subtree: its pop-ups are dark too.
    Item {
        id: darkScope
        ThemeScope.appearance: "dark"
        Button {
            id: darkButton
            text: "Dark"
            ToolTip.text: "A dark tip"
        }
        TextField { id: darkField }
    }

    TextField { id: lightField; y: 100 }
    TextArea { id: area; x: 300; y: 100 }
    CheckBox { id: box; y: 160; text: "Box" }
    Switch { id: toggle; y: 200; text: "Switch" }
    ComboBox { id: combo; y: 240; model: ["One", "Two"] }

    TestCase {
        name: "Style"
        when: windowShown

        function init() {
            Theme.engine.mode = "light";
        }
        function cleanup() {
            menu.close();
            darkButton.ToolTip.hide();
        }

        function test_menuItems_data() {
            return [{ tag: "light", mode: "light" }, { tag: "dark", mode: "dark" }];
        }
        function test_menuItems(data) {
            Theme.engine.mode = data.mode;
            menu.popup(root, 10, 10);
            tryCompare(menu, "opened", true);
            compare(findChild(deleteItem, "menuItemTitle").color, Theme.colors.danger);
            compare(findChild(copyItem, "menuItemTitle").color, Theme.colors.textPrimary);
            compare(findChild(copyItem, "menuItemShortcut").color, Theme.colors.textSecondary);
            verify(findChild(copyItem, "menuItemSymbol").visible);
            compare(findChild(menu.background, "menuSurface").color, Theme.colors.surfaceElevated);
            compare(copyItem.height, Theme.metrics.rowHeight);
            // Disabled rows are dimmed, enabled ones not.
            compare(disabledItem.opacity, 0.45);
            compare(copyItem.opacity, 1);
        }

        function test_subtreeScopeReachesPopupsAndFields() {
            verify(!Theme.isDark);
            darkButton.ToolTip.show("A dark tip");
            const tip = darkButton.ToolTip.toolTip;
            tryCompare(tip, "opened", true);
            verify(tip.theme.isDark);
            verify(!Qt.colorEqual(findChild(tip.background, "toolTipSurface").color, Theme.colors.surfaceElevated));
            verify(darkField.theme.isDark);
            verify(!lightField.theme.isDark);
            compare(lightField.color, Theme.colors.textPrimary);
        }

        function test_controlsDimWhenDisabled() {
            for (const control of [lightField, box, toggle, combo]) {
                control.enabled = false;
                compare(control.opacity, 0.45, control.toString());
                control.enabled = true;
                compare(control.opacity, 1, control.toString());
            }
            box.checked = true;
            compare(findChild(box, "checkBoxIndicator").color, Theme.colors.accent);
            box.checked = false;
            toggle.checked = true;
            compare(findChild(toggle, "switchTrack").color, Theme.colors.accent);
            toggle.checked = false;
        }

        // Unfocused, a field whose text is wider than itself shows its start.
        function test_unfocusedFieldShowsItsStart() {
            lightField.width = 80;
            lightField.forceActiveFocus();
            lightField.text = "a long search text that runs past the end of the field";
            lightField.cursorPosition = lightField.length;
            verify(lightField.positionAt(lightField.leftPadding + 1, lightField.height / 2) > 0);
            box.forceActiveFocus();
            compare(lightField.positionAt(lightField.leftPadding + 1, lightField.height / 2), 0);
            // Text set from outside while unfocused (a model's binding) too.
            lightField.text = "another long text that the model writes into the field";
            compare(lightField.positionAt(lightField.leftPadding + 1, lightField.height / 2), 0);
        }

        function caretOf(field) {
            for (let i = 0; i < field.children.length; ++i) {
                if (field.children[i].objectName === "caret")
                    return field.children[i];
            }
            return null;
        }

        // The frames the window draws over one blink of the caret: none once
        // nothing on it moves. Read from the window, whatever draws the caret.
        function framesOverABlink(field) {
            const window = field.Window.window;
            let frames = 0;
            const count = () => ++frames;
            window.frameSwapped.connect(count);
            wait(Math.max(200, Qt.styleHints.cursorFlashTime)); // qmllint disable type
            window.frameSwapped.disconnect(count);
            return frames;
        }
        // Whether, within a few blinks, one passes without a frame.
        function comesToRest(field) {
            for (let blink = 0; blink < 6; ++blink) {
                if (framesOverABlink(field) === 0)
                    return true;
            }
            return false;
        }

        // A focused field's caret blinks while it is used and rests, shown
        // and still, once it is left alone; typing or a move wakes it.
        function test_caretRestsWhenLeftAlone_data() {
            // A TextEdit's own blink (its frames) runs while its cursor is visible.
            return [{ tag: "field", field: lightField, ownBlink: false }, { tag: "area", field: area, ownBlink: true }];
        }
        function test_caretRestsWhenLeftAlone(data) {
            if (Qt.styleHints.cursorFlashTime <= 1) // qmllint disable type
                skip("the desktop asks for a caret that does not blink");
            const field = data.field;
            field.text = "";
            field.forceActiveFocus();
            const caret = caretOf(field);
            verify(caret);
            caret.restAfter = 60000;
            keyClick(Qt.Key_A);
            tryVerify(() => !caret.visible, 5000, "the caret blinks while the field is used");
            verify(framesOverABlink(field) > 0, "each blink is drawn");
            caret.restAfter = 100;
            keyClick(Qt.Key_B);
            verify(comesToRest(field), "the caret rests once left alone: a blink passes without a frame");
            verify(caret.visible);
            compare(caret.height > 0, true);
            if (data.ownBlink)
                verify(!field.cursorVisible, "the field's own blink stops too");
            caret.restAfter = 60000;
            keyClick(Qt.Key_Left);
            tryVerify(() => !caret.visible, 5000, "a move wakes it");
            // Unfocused, it neither shows nor blinks.
            box.forceActiveFocus();
            verify(!caret.visible);
            verify(comesToRest(field), "nothing blinks in an unfocused field");
            verify(!caret.visible);
            caret.restAfter = 10000;
        }
    }
}
