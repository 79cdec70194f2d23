import QtQuick
import QtTest
import Vantle.Theming
import Vantle.Design

Item {
    id: root
    width: 800
    height: 600

    Component { id: search; CommandSearchField { prompt: "Ask, create, find anything…" } }
    Component { id: empty; EmptyStateView { symbol: "note.text"; message: "Select a note to view or edit it" } }
    Component {
        id: pageHeader
        PageHeader { width: 600; symbol: "note.text"; title: "Notes" }
    }

    TestCase {
        name: "Surfaces"
        when: windowShown

        function test_searchFieldHeightAndCapsuleClicks() {
            const field = createTemporaryObject(search, root, { x: 20, y: 20, width: 400 });
            compare(field.height, Theme.metrics.rowHeight + 6);
            let clicks = 0;
            field.clicked.connect(() => ++clicks);
            mouseClick(field, field.width / 2, field.height / 2); // the empty middle
            mouseClick(field, 1, 1); // outside the capsule's rounded end
            compare(clicks, 1);
            // The label and hint as the field hands them to an assistive tool
            // (the button's text; the hint once accessibility is on).
            compare(field.text, "Ask, create, find anything…");
            compare(field.AccessibleHint.text, "Opens the command palette");
            field.enabled = false;
            compare(field.opacity, 0.45);
            mouseClick(field, field.width / 2, field.height / 2);
            compare(clicks, 1, "a disabled field does nothing");
        }

        function test_searchFieldTruncatesALongPrompt() {
            const field = createTemporaryObject(search, root, { width: 180, prompt: "A prompt much too long to fit in so narrow a field" });
            const prompt = findChild(field, "searchPrompt");
            verify(prompt.truncated);
            compare(prompt.lineCount, 1);
        }

        function test_emptyStateFillsAndCentres() {
            const view = createTemporaryObject(empty, root, { width: 500, height: 400 });
            const symbol = findChild(view, "emptySymbol");
            compare(symbol.pointSize, 2 * Theme.metrics.iconSize);
            const message = findChild(view, "emptyMessage");
            const centre = message.mapToItem(view, message.width / 2, 0);
            fuzzyCompare(centre.x, view.width / 2, 1);
            compare(view.Accessible.name, "Select a note to view or edit it");
        }

        function test_emptyStateWrapsALongMessage() {
            const view = createTemporaryObject(empty, root, { width: 160, height: 300,
                message: "A message far longer than the width it is offered, which wraps onto several centred lines" });
            const message = findChild(view, "emptyMessage");
            verify(message.lineCount > 2);
            verify(!message.truncated);
        }

        // A message that fits stays on one line; one that wraps shares its
        // words evenly between its lines, so its last word never stands alone.
        function test_emptyStateMessagesLeaveNoWordAlone_data() {
            return [
                { tag: "fits", width: 600, message: "Select an event or reminder to see its details", lines: 1 },
                { tag: "fits short", width: 600, message: "No matching events.", lines: 1 },
                { tag: "two lines", width: 220, message: "Select an event or reminder to see its details", lines: 2 },
                { tag: "three lines", width: 150, message: "Select an event or reminder to see its details", lines: 3 },
            ];
        }
        function test_emptyStateMessagesLeaveNoWordAlone(data) {
            const view = createTemporaryObject(empty, root, { width: data.width, height: 300, message: data.message });
            const message = findChild(view, "emptyMessage");
            compare(message.lineCount, data.lines);
            // Every line at least a quarter of the width: no lone short word.
            const laidOut = [];
            const probe = createTemporaryQmlObject("import QtQuick; Text { wrapMode: Text.Wrap; textFormat: Text.PlainText }", root);
            probe.font = message.font;
            probe.width = message.width;
            probe.text = data.message;
            probe.lineLaidOut.connect(line => laidOut.push(line.implicitWidth));
            probe.text = data.message + " ";
            compare(laidOut.length, data.lines);
            for (const width of laidOut)
                verify(width > message.width / 4, "a line of " + width + " in " + message.width);
        }

        function test_pageHeaderDiscFollowsTheIconSize() {
            const header = createTemporaryObject(pageHeader, root);
            const disc = findChild(header, "headerDisc");
            compare(disc.width, 4 * Theme.metrics.iconSize);
            verify(!findChild(header, "headerSubtitle").visible, "no subtitle, no second line");
            header.subtitle = "";
            verify(findChild(header, "headerSubtitle").visible, "an empty subtitle still adds its line");
            compare(findChild(header, "headerTitle").text, "Notes");
        }
    }
}
