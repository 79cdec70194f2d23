pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Theming
import Vantle.NoteEditor

// The paragraphs of an open note, one text view per text paragraph and a
// block row per table, image, file or divider, inside a Flickable whose
// selection area tracks presses and drags across paragraphs.
Flickable {
    id: root

    required property NoteEditorSession session

    contentWidth: width
    contentHeight: area.height
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    NoteSelectionArea {
        id: area
        width: root.width
        height: column.implicitHeight
        selection: root.session.selection
        flickable: root

        Column {
            id: column
            width: parent.width
            spacing: Theme.metrics.space(1)

            Repeater {
                model: root.session.rows

                delegate: Item {
                    id: row
                    required property string paragraphId
                    required property int paragraphStyle
                    required property bool checked
                    required property int indent
                    required property bool quote
                    required property int number
                    required property bool block
                    required property bool divider
                    required property string blockLabel
                    required property bool isTable
                    readonly property int indentWidth: (row.indent + (marker.visible ? 1 : 0)) * 20
                    width: column.width
                    height: row.isTable ? grid.height : (row.block ? block.height : Math.max(text.height, marker.height))

                    Rectangle {
                        visible: row.quote
                        width: 3
                        height: row.height
                        radius: 1.5
                        color: Theme.colors.separator
                    }

                    Text {
                        id: marker
                        visible: !row.block && row.paragraphStyle >= 5
                        x: row.indent * 20 + (row.quote ? 10 : 0)
                        width: 20
                        color: row.paragraphStyle === 8 && row.checked ? Theme.colors.accent : Theme.colors.textSecondary
                        font: text.font
                        text: row.paragraphStyle === 5 ? "\u2022" : row.paragraphStyle === 6 ? "\u2013"
                            : row.paragraphStyle === 7 ? row.number + "." : row.checked ? "\u2611" : "\u2610"
                        TapHandler {
                            enabled: row.paragraphStyle === 8
                            onTapped: root.session.toggleChecked(row.paragraphId)
                        }
                    }

                    NoteParagraphTextView {
                        id: text
                        visible: !row.block
                        x: row.indentWidth + (row.quote ? 10 : 0)
                        width: row.width - x
                        paragraphId: row.block ? "" : row.paragraphId
                        host: root.session
                        selection: root.session.selection
                    }

                    NoteTableView {
                        id: grid
                        visible: row.isTable
                        width: row.width
                        height: visible ? implicitHeight : 0
                        table: row.isTable ? root.session.table(row.paragraphId) : undefined
                        canDelete: true
                        focusRequest: {
                            const request = root.session.tableFocus;
                            return request && request.paragraphId === row.paragraphId ? request : null;
                        }
                        onTableEdited: value => root.session.setTable(row.paragraphId, value)
                        onDeleteRequested: root.session.removeParagraph(row.paragraphId)
                        // Undo and redo bring the table back from the session.
                        Connections {
                            target: root.session
                            enabled: row.isTable
                            function onParagraphsChanged() {
                                grid.table = root.session.table(row.paragraphId);
                            }
                        }
                    }

                    Rectangle {
                        id: block
                        visible: row.block && !row.isTable
                        width: row.width
                        height: row.divider ? 9 : 32
                        radius: Theme.metrics.cornerRadiusSmall
                        color: row.divider ? "transparent" : Theme.colors.surfaceMuted
                        border.color: row.divider ? "transparent" : Theme.colors.separator

                        Rectangle {
                            visible: row.divider
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width
                            height: 1
                            color: Theme.colors.separator
                        }
                        Text {
                            visible: !row.divider
                            anchors.verticalCenter: parent.verticalCenter
                            x: 10
                            text: row.blockLabel
                            color: Theme.colors.textSecondary
                            font: Theme.typography.callout
                        }
                    }
                }
            }
        }
    }
}
