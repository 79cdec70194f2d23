pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Notes
import Vantle.Theming

// The note inspector of the detail column: "Couldn't load this note" until
// a load finds the note, then a card with the title and pin mark, the
// folder and updated rows, the text preview or the locked notice, the
// hashtags, and the two open buttons. It loads each time it comes on screen.
Item {
    id: root

    required property NoteInspectorModel inspector

    objectName: "noteInspector"
    implicitWidth: Theme.layout.detailColumnWidth
    implicitHeight: root.inspector.hasSummary ? card.implicitHeight : empty.implicitHeight

    Component.onCompleted: root.inspector.appear()
    Component.onDestruction: root.inspector.disappear()

    component PropertyRow: Item {
        id: propertyRow
        property string symbol
        property string label
        property string value
        width: parent ? parent.width : 0
        implicitHeight: Math.max(labelText.implicitHeight, valueText.implicitHeight)

        Symbol {
            id: glyph
            anchors.verticalCenter: parent.verticalCenter
            x: (Theme.metrics.iconSize - width) / 2
            name: propertyRow.symbol
            pointSize: Theme.metrics.iconSize * 0.8
            color: Theme.colors.textTertiary
        }
        Text {
            id: labelText
            anchors.verticalCenter: parent.verticalCenter
            x: Theme.metrics.iconSize + Theme.metrics.space(2)
            text: propertyRow.label
            textFormat: Text.PlainText
            font: Theme.typography.caption
            color: Theme.colors.textTertiary
        }
        Text {
            id: valueText
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            width: Math.min(implicitWidth, propertyRow.width - labelText.x - labelText.implicitWidth - Theme.metrics.space(2))
            horizontalAlignment: Text.AlignRight
            text: propertyRow.value
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Fonts.weighted(Theme.typography.caption, Font.Medium)
            color: Theme.colors.textPrimary
        }
    }

    EmptyStateView {
        id: empty
        objectName: "inspectorEmpty"
        visible: !root.inspector.hasSummary
        width: root.width
        symbol: "note.text"
        message: "Couldn't load this note"
    }

    GlassCard {
        id: card
        objectName: "inspectorCard"
        visible: root.inspector.hasSummary
        width: root.width
        implicitHeight: stack.implicitHeight + 2 * card.effectivePadding
        height: implicitHeight
        radius: Theme.metrics.cornerRadiusLarge
        shadow: true

        Column {
            id: stack
            width: card.width - 2 * card.effectivePadding
            spacing: Theme.metrics.space(3)

            Row {
                objectName: "inspectorHeader"
                width: stack.width
                spacing: Theme.metrics.space(2)

                Symbol {
                    objectName: "inspectorPin"
                    visible: root.inspector.isPinned
                    anchors.verticalCenter: parent.verticalCenter
                    name: "pin.fill"
                    pointSize: Theme.metrics.iconSize
                    color: Theme.colors.accent
                }
                Text {
                    objectName: "inspectorTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    width: stack.width - (root.inspector.isPinned ? Theme.metrics.iconSize + Theme.metrics.space(2) : 0)
                    text: root.inspector.title
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font: Theme.typography.headline
                    color: Theme.colors.textPrimary
                }
            }
            PropertyRow {
                objectName: "inspectorFolder"
                visible: root.inspector.folderName.length > 0
                symbol: "folder"
                label: "Folder"
                value: root.inspector.folderName
            }
            PropertyRow {
                objectName: "inspectorUpdated"
                visible: root.inspector.updatedText.length > 0
                symbol: "clock"
                label: "Updated"
                value: root.inspector.updatedText
            }
            Text {
                objectName: "inspectorLocked"
                visible: root.inspector.isLocked
                width: stack.width
                text: qsTr("This note is locked")
                wrapMode: Text.Wrap
                font: Theme.typography.caption
                color: Theme.colors.textTertiary
            }
            Text {
                objectName: "inspectorPreview"
                visible: root.inspector.showsPreview
                width: stack.width
                text: root.inspector.previewText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 6
                elide: Text.ElideRight
                font: Theme.typography.callout
                color: Theme.colors.textSecondary
            }
            Item {
                objectName: "inspectorTags"
                visible: root.inspector.hashtags.length > 0
                width: stack.width
                clip: true
                height: tagRow.implicitHeight
                Row {
                    id: tagRow
                    spacing: Theme.metrics.space(1)
                    Repeater {
                        model: root.inspector.hashtags
                        TagChip {
                            required property string modelData
                            text: modelData
                            hue: "indigo"
                        }
                    }
                }
            }
            Rectangle {
                width: stack.width
                height: Theme.metrics.borderWidth
                color: Theme.colors.separator
            }
            SecondaryButton {
                objectName: "openInNotesPage"
                text: qsTr("Open in Notes Page")
                onClicked: root.inspector.openInNotesPage()
            }
        }
    }
}
