pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.EditorKit
import Vantle.Theming

// The palette's body: the search field (which takes the keys), the grid,
// built lazily, and the note when no emoji list is installed.
EditorPopoverSurface {
    id: content

    signal picked(string text)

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
                    onClicked: content.picked(cell.modelData)
                    contentItem: Text { // qmllint disable deferred-property-id
                        text: cell.modelData
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        // The colour font, not the first text font that has a
                        // monochrome glyph for the code point.
                        font.family: "Noto Color Emoji"
                        font.pixelSize: 22
                    }
                }
            }
        }
    }
}
