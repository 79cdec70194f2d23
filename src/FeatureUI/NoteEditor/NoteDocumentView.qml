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
    Repeater {
        model: documentModel.items
        delegate: Loader {
            id: block
            required property int index
            required property var modelData
            // qmllint disable unqualified
            width: root.width
            // qmllint enable unqualified
            sourceComponent: modelData.isTable ? tableBlock : textBlock

            Component {
                id: tableBlock
                Item {
                    implicitHeight: grid.implicitHeight + 2 * Theme.metrics.space(1)
                    NoteTableView {
                        id: grid
                        y: Theme.metrics.space(1)
                        width: parent.width
                        // qmllint disable unqualified
                        table: block.modelData.table
                        // qmllint enable unqualified
                        isEditable: false
                    }
                }
            }
            Component {
                id: textBlock
                Item {
                    id: paragraphRow
                    readonly property real step3: Theme.metrics.space(3)
                    // qmllint disable unqualified
                    readonly property real leading: step3 * block.modelData.indent + (block.modelData.isBlockQuote ? step3 : 0)
                    readonly property real topInset: block.modelData.topInset ? Theme.metrics.space(1) : 0
                    readonly property bool hasMarker: block.modelData.marker.length > 0 || block.modelData.markerSymbol.length > 0
                    // qmllint enable unqualified

                    implicitHeight: topInset + Math.max(contentColumn.implicitHeight, marker.implicitHeight)

                    Rectangle {
                        objectName: "quoteBar"
                        // qmllint disable unqualified
                        visible: block.modelData.isBlockQuote
                        // qmllint enable unqualified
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
                        // qmllint disable unqualified
                        implicitWidth: !paragraphRow.hasMarker ? 0 : (block.modelData.markerSymbol.length > 0 ? markerSymbol.width : markerText.implicitWidth)
                        // qmllint enable unqualified
                        implicitHeight: !paragraphRow.hasMarker ? 0 : markerText.implicitHeight
                        width: implicitWidth
                        Text {
                            id: markerText
                            // qmllint disable unqualified
                            visible: block.modelData.marker.length > 0
                            text: block.modelData.marker
                            // qmllint enable unqualified
                            textFormat: Text.PlainText
                            font: Theme.typography.body
                            color: Theme.colors.textSecondary
                        }
                        Symbol {
                            id: markerSymbol
                            // qmllint disable unqualified
                            visible: block.modelData.markerSymbol.length > 0
                            // qmllint enable unqualified
                            anchors.verticalCenter: markerText.verticalCenter
                            // qmllint disable unqualified
                            name: block.modelData.markerSymbol
                            // qmllint enable unqualified
                            pointSize: Theme.typography.body.pointSize
                            // qmllint disable unqualified
                            color: block.modelData.checked ? Theme.colors.success : Theme.colors.textSecondary
                            // qmllint enable unqualified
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
                                // qmllint disable unqualified
                                model: documentModel
                                index: block.index
                                // qmllint enable unqualified
                            }
                            HoverHandler {
                                cursorShape: text.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.IBeamCursor
                            }
                        }
                        Row {
                            // qmllint disable unqualified
                            visible: block.modelData.chips.length > 0
                            // qmllint enable unqualified
                            spacing: Theme.metrics.space(1)
                            Repeater {
                                // qmllint disable unqualified
                                model: block.modelData.chips
                                // qmllint enable unqualified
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
