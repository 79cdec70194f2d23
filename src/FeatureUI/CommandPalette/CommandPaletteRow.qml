pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming

// One palette row under its section header (shown on a section's first
// row): the icon tile, the title and subtitle, the accent-soft background
// while selected. A click anywhere on it reports the row's id.
Column {
    id: root

    required property string key
    required property string title
    required property string subtitle
    required property bool hasSubtitle
    required property string symbol
    required property string hue
    required property string sectionTitle
    required property bool firstOfSection
    required property bool selected

    signal activated(string id)

    objectName: "paletteRow_" + root.key
    topPadding: root.firstOfSection ? Theme.metrics.space(2) : 0

    Text {
        objectName: "paletteSection"
        visible: root.firstOfSection
        leftPadding: Theme.metrics.space(3)
        rightPadding: Theme.metrics.space(3)
        topPadding: Theme.metrics.space(1)
        bottomPadding: Theme.metrics.space(1)
        text: root.sectionTitle
        textFormat: Text.PlainText
        font: Fonts.weighted(Theme.typography.caption, Font.DemiBold)
        color: Theme.colors.textTertiary
    }

    Item {
        width: root.width
        height: body.height
        Accessible.role: Accessible.Button
        Accessible.name: root.title
        Accessible.selected: root.selected

        Rectangle {
            id: body
            x: Theme.metrics.space(2)
            width: parent.width - 2 * Theme.metrics.space(2)
            height: Math.max(tile.height, texts.implicitHeight) + 2 * Theme.metrics.space(1)
            radius: Theme.metrics.cornerRadiusSmall
            color: root.selected ? Theme.colors.accentSoft : "transparent"

            IconTile {
                id: tile
                x: Theme.metrics.space(3)
                anchors.verticalCenter: parent.verticalCenter
                symbol: root.symbol
                hue: root.hue
                size: Theme.metrics.rowHeight * 0.8
            }

            Column {
                id: texts
                x: tile.x + tile.width + Theme.metrics.space(3)
                width: Math.max(0, body.width - x - Theme.metrics.space(3))
                anchors.verticalCenter: parent.verticalCenter

                Text {
                    width: texts.width
                    text: root.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: Theme.typography.body
                    color: Theme.colors.textPrimary
                }
                Text {
                    width: texts.width
                    visible: root.hasSubtitle
                    text: root.subtitle
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: Theme.typography.caption
                    color: Theme.colors.textSecondary
                }
            }
        }

        TapHandler {
            onTapped: root.activated(root.key)
        }
    }
}
