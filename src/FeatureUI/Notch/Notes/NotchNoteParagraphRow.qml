pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.NoteEditor
import Vantle.Theming

// One paragraph of the compact editor: its list marker, then its editable
// text, a chip for a block attachment or a divider line; indented by its
// level, with a quote bar at the row's leading edge.
Item {
    id: row

    required property NoteEditorSession session
    required property string paragraphId
    // table, image, chip, divider or text: the panel shows every block
    // but a divider line as a chip.
    required property string kind
    required property int paragraphStyle
    required property bool checked
    required property int indent
    required property bool quote
    required property int number
    required property string symbol
    required property string blockLabel

    readonly property string content: kind === "text" || kind === "divider" ? kind : "chip"
    // bulleted 5, dashed 6, numbered 7, checklist 8.
    readonly property string marker: paragraphStyle === 5 ? "\u2022" : paragraphStyle === 6 ? "\u2013"
        : paragraphStyle === 7 ? (number > 0 ? number : 1) + "." : ""
    readonly property int markerDigits: paragraphStyle === 7 ? marker.length - 1 : 0
    readonly property real leadingInset: Theme.metrics.space(3) * indent + (quote ? Theme.metrics.space(3) : 0)
    readonly property bool isChecklist: paragraphStyle === 8
    readonly property font textFont: text.visible ? text.font : Theme.typography.body

    implicitHeight: Math.max(markerBox.height, body.height)

    Rectangle {
        objectName: "quoteBar"
        visible: row.quote
        width: 2
        height: row.height
        color: Theme.colors.separator
    }

    Row {
        x: row.leadingInset
        width: row.width - row.leadingInset
        spacing: markerBox.width > 0 ? Theme.metrics.space(2) : 0

        // Numbers sit right-aligned in a box as wide as their digits as
        // zeros, so 9. and 10. line up.
        Item {
            id: markerBox
            objectName: "marker"
            width: row.isChecklist ? checkBox.width : (row.marker.length > 0 ? markerText.width : 0)
            // One text line high, so a box centres on the first line.
            height: markerText.implicitHeight

            TextMetrics {
                id: zeros
                font: row.textFont
                text: "0".repeat(Math.max(1, row.markerDigits)) + "."
            }
            Text {
                id: markerText
                objectName: "markerText"
                visible: !row.isChecklist && row.marker.length > 0
                width: row.markerDigits > 0 ? Math.ceil(zeros.advanceWidth) : implicitWidth
                horizontalAlignment: Text.AlignRight
                text: row.marker
                textFormat: Text.PlainText
                font: row.textFont
                color: Theme.colors.textTertiary
            }
            PlainHandButton {
                id: checkBox
                objectName: "checkBox"
                visible: row.isChecklist
                anchors.verticalCenter: parent.verticalCenter
                width: visible ? implicitWidth : 0
                // A checkable button reads as a check box with its state.
                checkable: true
                checked: row.checked
                Accessible.name: qsTr("Done")
                contentItem: Symbol {
                    name: row.checked ? "checkmark.circle.fill" : "circle"
                    color: row.checked ? Theme.colors.accent : Theme.colors.textTertiary
                    pointSize: row.textFont.pointSize > 0 ? row.textFont.pointSize : 13
                }
                onClicked: {
                    row.session.toggleChecked(row.paragraphId);
                    // The click toggled the button itself: it shows the note's state again.
                    checkBox.checked = Qt.binding(() => row.checked);
                }
            }
        }

        Item {
            id: body
            width: parent.width - markerBox.width - parent.spacing
            height: row.content === "text" ? Math.max(20, text.height) : (row.content === "divider" ? 9 : chip.height)

            NoteParagraphTextView {
                id: text
                objectName: "paragraphText"
                visible: row.content === "text"
                width: parent.width
                paragraphId: row.content === "text" ? row.paragraphId : ""
                host: row.session
                selection: row.session.selection
            }
            Rectangle {
                objectName: "divider"
                visible: row.content === "divider"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 1
                color: Theme.colors.separator
            }
            Rectangle {
                id: chip
                objectName: "blockChip"
                visible: row.content === "chip"
                width: Math.min(parent.width, chipRow.implicitWidth + 2 * Theme.metrics.space(2))
                height: chipRow.implicitHeight + 2 * Theme.metrics.space(2)
                radius: Theme.metrics.cornerRadiusSmall
                color: Theme.colors.surfaceMuted
                Row {
                    id: chipRow
                    x: Theme.metrics.space(2)
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.metrics.space(2)
                    Symbol {
                        objectName: "chipSymbol"
                        anchors.verticalCenter: parent.verticalCenter
                        name: row.symbol
                        color: Theme.colors.textSecondary
                        pointSize: 13
                    }
                    Text {
                        objectName: "chipLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.blockLabel
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font: Theme.typography.body
                        color: Theme.colors.textPrimary
                    }
                }
            }
        }
    }
}
