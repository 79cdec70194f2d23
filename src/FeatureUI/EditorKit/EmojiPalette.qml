import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.EditorKit
import Vantle.Theming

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
        EditorPopoverSurface {
            EmojiPaletteModel { id: emoji }
            Item {
            implicitWidth: column.width + 2 * Theme.metrics.space(3)
            implicitHeight: column.implicitHeight + 2 * Theme.metrics.space(3)
            Column {
                id: column
                x: Theme.metrics.space(3)
                y: Theme.metrics.space(3)
                width: 8 * 36
                spacing: Theme.metrics.space(2)

                TextField {
                    id: search
                    objectName: "emojiSearch"
                    width: parent.width
                    focus: true
                    placeholderText: qsTr("Search")
                    onTextChanged: emoji.query = text
                }
                Text {
                    visible: emoji.missing
                    width: parent.width
                    text: qsTr("No emoji list installed")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: Theme.typography.callout
                    color: Theme.colors.textSecondary
                }
                GridView {
                    id: grid
                    objectName: "emojiGrid"
                    visible: !emoji.missing
                    width: parent.width
                    height: 6 * 36
                    cellWidth: 36
                    cellHeight: 36
                    clip: true
                    model: emoji.texts
                    delegate: PlainHandButton {
                        id: cell
                        required property string modelData
                        required property int index
                        width: 36
                        height: 36
                        focusPolicy: Qt.NoFocus
                        Accessible.name: cell.index < emoji.names.length ? emoji.names[cell.index] : ""
                        onClicked: root.pick(modelData)
                        contentItem: Text {
                            text: cell.modelData
                            textFormat: Text.PlainText
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            font.pixelSize: 22
                        }
                    }
                }
            }
            }
        }
    }
}
