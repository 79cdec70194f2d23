import QtQuick
import Vantle.Design
import Vantle.Theming
import Vantle.OnboardingKit

// One tile of the finish page's summary: a tinted symbol and title above
// the tile's rows (the default children), on a card 230 points wide and at
// least 124 high that leans toward the pointer.
HoverTilt {
    id: root

    property string symbol
    property string hue
    property string title
    default property alias rows: rowColumn.data

    maxAngle: 6
    cornerRadius: Theme.metrics.cornerRadiusLarge
    spotlight: true

    GlassCard {
        padding: 0
        Item {
            implicitWidth: 230
            implicitHeight: Math.max(124, column.implicitHeight + 2 * Theme.metrics.space(4))
            Column {
                id: column
                x: Theme.metrics.space(4)
                y: Theme.metrics.space(4)
                width: parent.width - 2 * Theme.metrics.space(4)
                spacing: Theme.metrics.space(2)
                Row {
                    spacing: Theme.metrics.space(2)
                    IconTile {
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: root.symbol
                        hue: root.hue
                        size: 26
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.title
                        textFormat: Text.PlainText
                        font: Fonts.weighted(Theme.typography.caption, Font.DemiBold)
                        color: Theme.colors.textSecondary
                    }
                }
                Column {
                    id: rowColumn
                    width: parent.width
                    spacing: Theme.metrics.space(2)
                }
            }
        }
    }
}
