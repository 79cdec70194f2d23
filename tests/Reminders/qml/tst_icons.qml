import QtQuick
import QtTest
import Vantle.Theming
import Vantle.Design
import Vantle.Reminders

Item {
    id: root
    width: 400
    height: 300

    Component { id: view; ListIconView {} }
    Component { id: button; ListIconButton { kind: "symbol"; iconText: "list.bullet"; hue: "blue"; side: 40 } }
    Component { id: cell; IconCell { side: 32 } }

    TestCase {
        name: "ListIcons"
        when: windowShown

        function test_sizes() {
            const emoji = createTemporaryObject(view, root, { kind: "emoji", text: "🐶", size: 20 });
            compare(findChild(emoji, "listIconEmoji").font.pixelSize, 23);
            verify(!findChild(emoji, "listIconSymbol").visible);
            const symbol = createTemporaryObject(view, root, { kind: "symbol", text: "list.bullet", hue: "orange", size: 20 });
            const glyph = findChild(symbol, "listIconSymbol");
            compare(glyph.pointSize, 20);
            compare(glyph.color, Theme.palette.color("orange"));
            verify(!findChild(symbol, "listIconEmoji").visible);
        }

        function test_buttonFillFadesWithHover() {
            const b = createTemporaryObject(button, root);
            const fill = findChild(b, "listIconButtonFill");
            compare(fill.opacity, 0);
            mouseMove(b, 20, 20);
            tryVerify(() => fill.opacity > 0 && fill.opacity < 1, 100, "fading in");
            tryCompare(fill, "opacity", 1, 500);
            mouseMove(root, 300, 250);
            tryCompare(fill, "opacity", 0, 500);
        }

        function test_cellFillsAndTooltip() {
            const c = createTemporaryObject(cell, root, { kind: "symbol", iconText: "tray.and.arrow.down.fill" });
            compare(c.label, "tray and arrow down fill");
            verify(!findChild(c, "iconCellFill").visible);
            mouseMove(c, 16, 16);
            tryVerify(() => findChild(c, "iconCellFill").visible);
            compare(findChild(c, "iconCellFill").color, Theme.colors.surfaceMuted);
            c.isSelected = true;
            compare(findChild(c, "iconCellFill").color, Theme.colors.accentSoft, "selected and hovered keeps the selected fill");
            verify(findChild(c, "iconCellBorder").visible);
            const e = createTemporaryObject(cell, root, { kind: "emoji", iconText: "🏳️‍🌈" });
            compare(e.label, "🏳️‍🌈");
        }
    }
}
