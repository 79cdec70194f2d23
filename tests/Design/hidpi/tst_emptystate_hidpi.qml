import QtQuick
import QtTest
import Vantle.Design

// Empty-state messages at twice the pixel density (screens.json): one that
// fits its width stays on one line; one that wraps leaves no word alone on
// its last line.
Item {
    id: root
    width: 800
    height: 400

    Component { id: emptyComponent; EmptyStateView { symbol: "note.text" } }
    Component { id: probeComponent; Text { wrapMode: Text.Wrap; textFormat: Text.PlainText } }

    TestCase {
        name: "EmptyStateHiDpi"
        when: windowShown

        function init() {
            compare(root.Screen.devicePixelRatio, 2, "the window opens on the dense screen");
        }

        // The widths of the lines `message` is laid out in at its own width.
        function lineWidths(message) {
            const probe = createTemporaryObject(probeComponent, root, { font: message.font, width: message.width });
            const widths = [];
            probe.lineLaidOut.connect(line => widths.push(line.implicitWidth));
            probe.text = message.text;
            return widths;
        }

        function test_messages_data() {
            const messages = [
                "Select a note to view or edit it",
                "Select an event or reminder to see its details",
                "No changes match that search.",
                "No contacts match \u201Czzq\u201D",
                "Nothing copied yet",
                "December 2026",
                "Your pinned notes show here",
            ];
            const rows = [];
            for (const message of messages) {
                rows.push({ tag: "wide: " + message, message: message, width: 760 });
                rows.push({ tag: "narrow: " + message, message: message, width: 170 });
            }
            return rows;
        }
        function test_messages(data) {
            const view = createTemporaryObject(emptyComponent, root, { width: data.width, height: 300, message: data.message });
            const message = findChild(view, "emptyMessage");
            const widths = lineWidths(message);
            compare(widths.length, message.lineCount);
            if (data.width > 700)
                compare(message.lineCount, 1, "it fits on one line");
            if (widths.length > 1)
                verify(widths[widths.length - 1] > message.width / 4,
                    "a last line of " + widths[widths.length - 1] + " in " + message.width);
        }
    }
}
