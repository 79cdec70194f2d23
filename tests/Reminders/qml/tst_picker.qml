import QtQuick
import QtTest
import Vantle.Theming
import Vantle.Design
import Vantle.Reminders

Item {
    id: root
    width: 420
    height: 520

    Component {
        id: picker
        ListIconPicker { listTitle: "Groceries"; hue: "green"; automaticText: "cart.fill" }
    }
    SignalSpy { id: spy; signalName: "picked" }

    TestCase {
        name: "ListIconPicker"
        when: windowShown

        function type(text) {
            for (const c of text)
                keyClick(c);
        }

        function make(props) {
            const p = createTemporaryObject(picker, root, props || {});
            spy.clear();
            spy.target = p;
            return p;
        }

        function test_opensOnTheStoredIconsTab_data() {
            return [
                { tag: "no icon", props: {}, tab: "symbols", placeholder: "Search icons", reset: false },
                { tag: "symbol", props: { currentKind: "symbol", currentText: "star.fill" }, tab: "symbols", placeholder: "Search icons", reset: true },
                { tag: "emoji", props: { currentKind: "emoji", currentText: "🐶" }, tab: "emoji", placeholder: "Search emoji", reset: true }
            ];
        }
        function test_opensOnTheStoredIconsTab(data) {
            const p = make(data.props);
            compare(p.model.tab, data.tab);
            compare(findChild(p, "pickerSearch").placeholderText, data.placeholder);
            compare(findChild(p, "pickerReset").enabled, data.reset);
            compare(findChild(p, "pickerEmojiField").parent.visible, data.tab === "emoji");
            tryVerify(() => findChild(p, "pickerSearch").activeFocus, 1000, "typing goes to the search");
        }

        function test_sizeAndHeader() {
            const p = make({ currentKind: "emoji", currentText: "🐶" });
            compare(p.width, 298 + 2 * Theme.metrics.space(4));
            compare(p.height, 440);
            compare(findChild(p, "pickerTitle").text, "Groceries");
            const tile = findChild(p, "pickerHeaderTile");
            compare(tile.width, 32);
            compare(findChild(tile, "listIconEmoji").text, "🐶");
        }

        function test_searchClearNoMatchesAndTabSwitch() {
            const p = make();
            const search = findChild(p, "pickerSearch");
            tryVerify(() => search.activeFocus);
            keyClick(Qt.Key_Space);
            compare(p.model.query, " ");
            verify(findChild(p, "pickerClearSearch").visible, "spaces show the clear button");
            verify(!findChild(p, "pickerNoMatches").visible, "a blank needle keeps every section");
            type("qqqzzz");
            verify(findChild(p, "pickerNoMatches").visible);
            mouseClick(findChild(p, "pickerClearSearch"));
            compare(p.model.query, "");
            compare(search.text, "");
            verify(!findChild(p, "pickerNoMatches").visible);

            mouseClick(findChild(p, "pickerTabs"), findChild(p, "pickerTabs").width * 0.75, findChild(p, "pickerTabs").height / 2);
            compare(p.model.tab, "emoji");
            const typed = findChild(p, "pickerEmojiField");
            typed.forceActiveFocus();
            type("ab");
            compare(spy.count, 0, "letters alone pick nothing");
            search.forceActiveFocus();
            type("dog");
            compare(search.text, "dog");
            mouseClick(findChild(p, "pickerTabs"), 10, findChild(p, "pickerTabs").height / 2);
            compare(p.model.tab, "symbols");
            compare(search.text, "", "a new tab empties the search");
            compare(findChild(p, "pickerSearch").placeholderText, "Search icons");
            mouseClick(findChild(p, "pickerTabs"), findChild(p, "pickerTabs").width * 0.75, findChild(p, "pickerTabs").height / 2);
            compare(typed.text, "ab", "the free field's text survives");
        }

        function test_cellResetAndFreeFieldPick() {
            const p = make({ currentKind: "symbol", currentText: "star.fill" });
            const grid = findChild(p, "pickerGrid");
            tryVerify(() => grid.count > 0);
            const cell = findChild(grid, "iconCell_cart.fill") || findChild(grid, "iconCell_star.fill");
            verify(cell, "a cell of the first sections is built");
            mouseClick(cell);
            compare(spy.count, 1);
            compare(spy.signalArguments[0][0], "symbol");
            mouseClick(findChild(p, "pickerReset"));
            compare(spy.count, 2);
            compare(spy.signalArguments[1][0], "", "Reset goes back to the automatic icon");
            p.model.tab = "emoji";
            findChild(p, "pickerEmojiField").text = "x\u2764\uFE0Fy";
            compare(spy.count, 3);
            compare(spy.signalArguments[2][1], "\u2764\uFE0F");
        }

        function test_theSelectedCellIsTheShownIcon() {
            const p = make({ currentKind: "symbol", currentText: "list.bullet" });
            const grid = findChild(p, "pickerGrid");
            tryVerify(() => findChild(grid, "iconCell_list.bullet") !== null);
            const cell = findChild(grid, "iconCell_list.bullet");
            verify(cell.isSelected);
            verify(findChild(cell, "iconCellBorder").visible);
        }
    }
}
