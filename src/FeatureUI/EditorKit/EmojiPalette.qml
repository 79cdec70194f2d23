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
        if (root.target)
            root.place(text, EditorTextEdits.pick(root.insertAt, root.replaceEnd, text.length));
    }
    // `edit` is EditorTextEdits.pick's: the range the text replaces and the caret after it.
    function place(text: string, edit: var) {
        if (edit.to > edit.from)
            root.target.remove(edit.from, edit.to);
        root.target.insert(edit.from, text);
        root.insertAt = edit.caret;
        root.replaceEnd = edit.caret;
        root.target.cursorPosition = edit.caret;
    }

    content: Component {
        // Built by the popover's loader, so not a bound component: it finds
        // the palette through its creation context.
        EmojiPaletteContent { onPicked: text => root.pick(text) } // qmllint disable unqualified
    }
}
