import QtQuick
import QtQuick.Controls
import Vantle.Theming
import Vantle.Design
import Vantle.EditorKit

// The Emoji & Symbols palette open below a title field's emoji button, the
// whole list from the system's emoji-test.txt.
CanvasBackground {
    implicitWidth: 640
    implicitHeight: 480

    TextArea { id: input; visible: false; text: "Party" }

    EditorTitleField {
        id: title
        x: 32; y: 32; width: 420
        placeholder: "New event"
        accessibilityLabel: "Event title"
        text: "Party"
    }
    Item {
        // Where the field's own emoji button sits.
        x: 32 + 420 - 36; y: 32; width: 20; height: 44
        EmojiPalette {
            id: palette
            target: input
        }
    }
    Component.onCompleted: {
        palette.popover.closePolicy = 0;
        palette.open();
    }
}
