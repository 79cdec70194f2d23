import QtQuick
import Vantle.Design
import Vantle.Services
import Vantle.Theming
import Vantle.NoteEditor

// A note document drawn read-only: one block per paragraph with its list
// marker, indentation and quote bar, tables as grids, attachments as chips
// and, unless the text carries them inline, the note's hashtags as chips at
// the end. It never changes the document.
Column {
    id: root

    // A NoteDocument value.
    property var document
    property var hashtags: []
    readonly property NoteDocumentModel model: documentModel

    spacing: Theme.metrics.space(1) + 2

    NoteDocumentModel {
        id: documentModel
        document: root.document
        hashtags: root.hashtags
    }

    // Not component-bound: Qt 6.4 refuses to load a bound component in a
    // Loader (each Loader makes a context of its own), and each block loads
    // its view. So the linter cannot see that these names resolve here.
    // qmllint disable unqualified
    Repeater {
        model: documentModel.items
        delegate: Loader {
            id: block
            required property int index
            required property var modelData
            width: root.width
            sourceComponent: modelData.isTable ? tableBlock : textBlock

            Component {
                id: tableBlock
                Item {
                    implicitHeight: grid.implicitHeight + 2 * Theme.metrics.space(1)
                    NoteTableView {
                        id: grid
                        y: Theme.metrics.space(1)
                        width: parent.width
                        table: block.modelData.table
                        isEditable: false
                    }
                }
            }
            Component {
                id: textBlock
                Item {
                    id: paragraphRow
                    readonly property real step3: Theme.metrics.space(3)
                    readonly property real leading: step3 * block.modelData.indent + (block.modelData.isBlockQuote ? step3 : 0)
                    readonly property real topInset: block.modelData.topInset ? Theme.metrics.space(1) : 0
                    readonly property bool hasMarker: block.modelData.marker.length > 0 || block.modelData.markerSymbol.length > 0

                    implicitHeight: topInset + Math.max(contentColumn.implicitHeight, marker.implicitHeight)

                    Rectangle {
                        objectName: "quoteBar"
                        visible: block.modelData.isBlockQuote
                        width: 2
                        height: parent.height
                        color: Theme.colors.separator
                    }

                    Item {
                        id: marker
                        objectName: "paragraphMarker"
                        x: paragraphRow.leading
                        y: paragraphRow.topInset + Math.max(0, text.baselineOffset - markerText.baselineOffset)
                        visible: paragraphRow.hasMarker
                        implicitWidth: !paragraphRow.hasMarker ? 0 : (block.modelData.markerSymbol.length > 0 ? markerSymbol.width : markerText.implicitWidth)
                        implicitHeight: !paragraphRow.hasMarker ? 0 : markerText.implicitHeight
                        width: implicitWidth
                        Text {
                            id: markerText
                            visible: block.modelData.marker.length > 0
                            text: block.modelData.marker
                            textFormat: Text.PlainText
                            font: Theme.typography.body
                            color: Theme.colors.textSecondary
                        }
                        Symbol {
                            id: markerSymbol
                            visible: block.modelData.markerSymbol.length > 0
                            anchors.verticalCenter: markerText.verticalCenter
                            name: block.modelData.markerSymbol
                            pointSize: Theme.typography.body.pointSize
                            color: block.modelData.checked ? Theme.colors.success : Theme.colors.textSecondary
                        }
                    }

                    Column {
                        id: contentColumn
                        x: paragraphRow.leading + (paragraphRow.hasMarker ? marker.width + Theme.metrics.space(2) : 0)
                        y: paragraphRow.topInset
                        width: paragraphRow.width - x
                        spacing: Theme.metrics.space(1)

                        TextEdit {
                            id: text
                            objectName: "paragraphText"
                            width: parent.width
                            readOnly: true
                            selectByMouse: true
                            textFormat: TextEdit.RichText
                            wrapMode: TextEdit.Wrap
                            color: Theme.colors.textPrimary
                            selectionColor: Theme.colors.selection
                            selectedTextColor: Theme.colors.textPrimary
                            activeFocusOnTab: false
                            onLinkActivated: link => LinkPolicy.open(link)
                            Component.onCompleted: filler.refill()

                            NoteDocumentText {
                                id: filler
                                textEdit: text
                                model: documentModel
                                index: block.index
                            }
                            HoverHandler {
                                cursorShape: text.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.IBeamCursor
                            }
                        }
                        Row {
                            visible: block.modelData.chips.length > 0
                            spacing: Theme.metrics.space(1)
                            Repeater {
                                model: block.modelData.chips
                                delegate: TagChip {
                                    required property var modelData
                                    text: modelData.label
                                    symbol: modelData.symbol
                                    hue: "gray"
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // qmllint enable unqualified

    Row {
        objectName: "hashtagRow"
        visible: documentModel.showsHashtagRow
        topPadding: Theme.metrics.space(1)
        spacing: Theme.metrics.space(1)
        Repeater {
            model: documentModel.showsHashtagRow ? root.hashtags : []
            delegate: TagChip {
                required property string modelData
                text: modelData
                hue: "indigo"
            }
        }
    }
}
