import QtQuick
import Vantle.Design
import Vantle.EditorKit

// Emoji & Symbols for a text input: a searchable grid in a stable popover.
// A pick replaces the input's selection, or goes in at the caret the input
// had when the palette opened, and the palette stays open for the next;
// closing hands the focus back to the input.
StablePopover {
    id: root

    // The input the picks go into: a TextEdit or TextInput (untyped: the
    // two share insert, remove and the selection, but no type).
    property var target
    property int insertAt: 0
    property int replaceEnd: 0

    preferredEdge: PopoverPlacement.Bottom
    title: qsTr("Emoji & Symbols")

    onAboutToOpen: {
        const input = root.target;
        root.insertAt = input ? input.selectionStart : 0;
        root.replaceEnd = input ? input.selectionEnd : 0;
    }

    function pick(text: string) {
        const input = root.target;
        if (!input)
            return;
        if (root.replaceEnd > root.insertAt)
            input.remove(root.insertAt, root.replaceEnd);
        input.insert(root.insertAt, text);
        root.insertAt += text.length;
        root.replaceEnd = root.insertAt;
        input.cursorPosition = root.insertAt;
    }

    content: Component {
        // Built by the popover's loader, so not a bound component: it finds
        // the palette through its creation context.
        EmojiPaletteContent { onPicked: text => root.pick(text) } // qmllint disable unqualified
    }
}
