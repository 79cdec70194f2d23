pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.ReleaseNotes
import Vantle.Theming

// A release's changes (or the subset a caller passes) grouped by type in the
// order new, improved, fixed, removed: each group under its tinted tile and
// title, its lines numbered from 1 and wrapped in full. An empty list shows
// nothing and takes no height. Give it a width: the texts wrap to it.
Column {
    id: root

    // Change maps {type, text, …}, in any order.
    property var changes: []
    readonly property var groups: ReleaseNotesFormat.groups(root.changes)

    spacing: Theme.metrics.space(4)

    Repeater {
        model: root.groups

        delegate: Column {
            id: group

            required property var modelData

            objectName: "changeGroup_" + group.modelData.type
            width: root.width
            spacing: Theme.metrics.space(2)

            Row {
                spacing: Theme.metrics.space(2)

                IconTile {
                    id: tile
                    symbol: group.modelData.symbol
                    hue: group.modelData.hue
                    size: 22
                }
                Text {
                    anchors.verticalCenter: tile.verticalCenter
                    text: group.modelData.title
                    textFormat: Text.PlainText
                    font: Fonts.weighted(Theme.typography.callout, Font.DemiBold)
                    color: Theme.colors.textPrimary
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
            }

            Column {
                width: group.width
                spacing: Theme.metrics.space(1)

                Repeater {
                    model: group.modelData.lines

                    // Twins (same type and text) are told apart by their position.
                    delegate: Item {
                        id: line

                        required property var modelData

                        objectName: "changeLine_" + line.modelData.key
                        x: 30
                        width: Math.max(0, group.width - 30)
                        implicitHeight: Math.max(number.implicitHeight, body.implicitHeight)
                        height: implicitHeight

                        Accessible.role: Accessible.StaticText
                        Accessible.name: line.modelData.number + ". " + line.modelData.text

                        // At least 18 wide, the number at its trailing edge; only a
                        // number that needs more makes its own box wider.
                        Item {
                            id: numberBox
                            width: Math.max(18, number.implicitWidth)
                            height: number.implicitHeight

                            TabularDigits {
                                id: number
                                objectName: "changeNumber"
                                anchors.right: parent.right
                                text: qsTr("%1.").arg(line.modelData.number)
                                fontFamily: Theme.typography.body.family
                                pixelSize: Theme.typography.body.pixelSize > 0 ? Theme.typography.body.pixelSize
                                    : Theme.typography.body.pointSize * 4 / 3
                                fontWeight: Theme.typography.body.weight
                                color: Theme.colors.textTertiary
                                horizontalAlignment: Text.AlignRight
                            }
                        }
                        Text {
                            id: body
                            objectName: "changeText"
                            x: numberBox.width + Theme.metrics.space(2)
                            width: Math.max(0, line.width - x)
                            text: line.modelData.text
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font: Theme.typography.body
                            color: Theme.colors.textSecondary
                        }
                    }
                }
            }
        }
    }
}
