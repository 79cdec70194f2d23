import QtQuick
import QtTest
import Vantle.CommandPalette
import Vantle.Services

Item {
    id: root
    width: 900
    height: 600

    property int pageEscapes: 0
    property int pageDowns: 0

    // Page shortcuts on the palette's keys: none may fire while it is open.
    Shortcut {
        sequence: "Escape"
        onActivated: root.pageEscapes += 1
    }
    Shortcut {
        sequence: "Down"
        onActivated: root.pageDowns += 1
    }

    Component {
        id: paletteComponent
        CommandPaletteView {
            anchors.fill: parent
        }
    }

    TestCase {
        name: "CommandPalette"
        when: windowShown

        function open() {
            root.pageEscapes = 0;
            root.pageDowns = 0;
            Navigation.commandPaletteVisible = true;
            const view = createTemporaryObject(paletteComponent, root);
            verify(view);
            const field = findChild(view, "paletteField");
            tryVerify(() => field.activeFocus);
            return view;
        }

        function visibleHeaders(view) {
            const list = findChild(view, "paletteResults");
            let titles = [];
            for (let i = 0; i < list.count; ++i) {
                const item = list.itemAtIndex(i);
                if (item && item.firstOfSection)
                    titles.push(item.sectionTitle);
            }
            return titles;
        }

        function test_headersOnlyForFilledSections() {
            const view = open();
            const list = findChild(view, "paletteResults");
            tryVerify(() => list.itemAtIndex(1) !== null);
            // A header on the first row of each section, none in between.
            verify(findChild(list.itemAtIndex(0), "paletteSection").visible);
            verify(!findChild(list.itemAtIndex(1), "paletteSection").visible);
            compare(visibleHeaders(view).slice(0, 2), ["Go to", "Actions"]);
            // Typed text with no catalogue match: only the create section.
            view.palette.query = "#";
            tryCompare(list, "count", view.palette.rows.count);
            verify(!visibleHeaders(view).includes("Go to"));
        }

        function test_keysAreTakenWithNoResults() {
            const view = open();
            view.palette.query = "\t";
            verify(findChild(view, "paletteNoResults").visible);
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Return);
            compare(root.pageDowns, 0);
            verify(Navigation.commandPaletteVisible);
            keyClick(Qt.Key_Escape);
            compare(root.pageEscapes, 0);
            verify(!Navigation.commandPaletteVisible);
        }

        // Also while the window behind draws the dim: the backdrop is clear then, and still takes the click.
        function test_backdropClickCloses_data() {
            return [{ tag: "dim drawn here", behind: false }, { tag: "dim drawn behind", behind: true }];
        }
        function test_backdropClickCloses(data) {
            const view = open();
            view.backdropBehind = data.behind;
            const backdrop = findChild(view, "paletteBackdrop");
            compare(backdrop.color.a, data.behind ? 0 : view.backdropColor.a);
            mouseClick(backdrop, 20, root.height - 20);
            verify(!Navigation.commandPaletteVisible);
        }

        // The field and rows lie over the card, which then clips nothing
        // through a layer that each keystroke would draw again.
        function test_theCardDrawsWithoutALayer() {
            const view = open();
            const card = findChild(view, "paletteCard");
            verify(!card.clipsContent);
            verify(findChild(view, "paletteResults").clip);
        }

        function test_clickOnTheCardKeepsItOpen() {
            const view = open();
            const card = findChild(view, "paletteCard");
            mouseClick(card, card.width - 10, 10);
            verify(Navigation.commandPaletteVisible);
        }

        function test_listRowKeepsItOpen() {
            const view = open();
            keyClick("#");
            tryCompare(view.palette, "query", "#");
            tryVerify(() => visibleHeaders(view)[0] === "Reminder Lists");
            keyClick(Qt.Key_Return);
            verify(/^#(Tasks|Errands) $/.test(view.palette.query), view.palette.query);
            verify(Navigation.commandPaletteVisible);
            compare(findChild(view, "paletteField").text, view.palette.query);
        }

        function test_selectionStaysInView() {
            const view = open();
            const list = findChild(view, "paletteResults");
            keyClick(Qt.Key_Up);
            compare(view.palette.selectedIndex, list.count - 1);
            const item = list.itemAtIndex(list.count - 1);
            verify(item);
            verify(item.y + item.height <= list.contentY + list.height + 1);
            keyClick(Qt.Key_Down);
            compare(view.palette.selectedIndex, 0);
        }
    }
}
