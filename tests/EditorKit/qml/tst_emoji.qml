import QtQuick
import QtTest
import Vantle.EditorKit

Item {
    id: root
    width: 700
    height: 600

    EditorTitleField {
        id: title
        x: 20; y: 20; width: 400
        text: "Hello world"
        onTextEdited: value => title.text = value
        onFocusEdited: focused => title.isFocused = focused
    }

    TestCase {
        name: "EmojiPalette"
        when: windowShown

        function test_picksLandAtTheCaretAndThePaletteStaysOpen() {
            title.text = "Hello world";
            title.input.area.forceActiveFocus();
            title.input.area.cursorPosition = 5;
            mouseClick(findChild(title, "emojiButton"));
            const palette = findChild(title, "emojiPalette");
            tryVerify(() => palette.opened);
            const grid = findChild(palette.contentItem, "emojiGrid");
            tryCompare(grid, "count", 3);
            // The cells are clicked where the grid lays them out.
            waitForItemPolished(grid);
            const search = findChild(palette.contentItem, "emojiSearch");
            tryCompare(search, "activeFocus", true);

            mouseClick(grid.itemAtIndex(0));
            compare(title.text, "Hello\u{1F600} world");
            verify(palette.opened, "stays open for the next pick");
            search.text = "wav";
            tryCompare(grid, "count", 1);
            waitForItemPolished(grid);
            mouseClick(grid.itemAtIndex(0));
            compare(title.text, "Hello\u{1F600}\u{1F44B} world");

            palette.close();
            tryVerify(() => !palette.opened);
            tryCompare(title.input.area, "activeFocus", true);
        }

        function test_aSelectionIsReplaced() {
            title.text = "Hello world";
            title.input.area.forceActiveFocus();
            title.input.area.select(6, 11);
            mouseClick(findChild(title, "emojiButton"));
            const palette = findChild(title, "emojiPalette");
            tryVerify(() => palette.opened);
            const grid = findChild(palette.contentItem, "emojiGrid");
            tryCompare(grid, "count", 3);
            waitForItemPolished(grid);
            mouseClick(grid.itemAtIndex(1));
            compare(title.text, "Hello \u{1F603}");
            palette.close();
            tryVerify(() => !palette.opened);
        }
    }
}
