pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming

// One link of the Linked Items page: its two ends side by side, joined by
// the link glyph, each opened by a click unless its item is gone (then dimmed
// and disabled); the round × at the trailing edge removes the link.
GlassCard {
    id: root

    // The page model's row values: `a` and `b`, each { title, subtitle, symbol, hue, exists }.
    required property var a
    required property var b

    signal openRequested(string end)
    signal unlinkRequested()

    padding: Theme.metrics.space(2)
    objectName: "linkedPairRow"
    Accessible.role: Accessible.ListItem
    Accessible.name: root.a.title + " \u2014 " + root.b.title

    component Endpoint: PlainHandButton {
        id: endpoint

        required property var item
        // The tile and the longer of the two texts, unelided.
        readonly property real naturalWidth: Theme.metrics.rowHeight * 0.65 + Theme.metrics.space(1)
            + Math.ceil(Math.max(titleMetrics.advanceWidth, subtitleMetrics.advanceWidth))

        enabled: endpoint.item.exists
        Accessible.name: endpoint.item.title

        TextMetrics {
            id: titleMetrics
            font: Fonts.weighted(Theme.typography.body, Font.Medium)
            text: endpoint.item.title
        }
        TextMetrics {
            id: subtitleMetrics
            font: Theme.typography.caption
            text: endpoint.item.subtitle
        }

        contentItem: Row {
            spacing: Theme.metrics.space(1)
            opacity: endpoint.item.exists ? 1 : 0.5

            IconTile {
                anchors.verticalCenter: parent.verticalCenter
                symbol: endpoint.item.symbol
                hue: endpoint.item.hue
                size: Theme.metrics.rowHeight * 0.65
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, endpoint.width - x)

                Text {
                    objectName: "endTitle"
                    width: parent.width
                    text: endpoint.item.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: Fonts.weighted(Theme.typography.body, Font.Medium)
                    color: Theme.colors.textPrimary
                }
                Text {
                    width: parent.width
                    text: endpoint.item.subtitle
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: Theme.typography.caption
                    color: Theme.colors.textTertiary
                }
            }
        }
    }

    Item {
        id: line
        width: root.width - 2 * root.effectivePadding
        implicitHeight: Math.max(endA.implicitHeight, cross.height) + 2 * Theme.metrics.space(2)

        // The pair sits at the leading edge, each end as wide as its texts
        // but at most half of what the glyph and the button leave.
        readonly property real endWidth: Math.max(0, (width - 2 * Theme.metrics.space(2) - glyph.width - cross.width
            - 2 * Theme.metrics.space(3) - Theme.metrics.space(2)) / 2)

        Endpoint {
            id: endA
            objectName: "endA"
            x: Theme.metrics.space(2)
            width: Math.min(endA.naturalWidth, line.endWidth)
            anchors.verticalCenter: parent.verticalCenter
            item: root.a
            onClicked: root.openRequested("a")
        }
        Symbol {
            id: glyph
            x: endA.x + endA.width + Theme.metrics.space(3)
            anchors.verticalCenter: parent.verticalCenter
            name: "link"
            color: Theme.colors.textTertiary
        }
        Endpoint {
            id: endB
            objectName: "endB"
            x: glyph.x + glyph.width + Theme.metrics.space(3)
            width: Math.min(endB.naturalWidth, line.endWidth)
            anchors.verticalCenter: parent.verticalCenter
            item: root.b
            onClicked: root.openRequested("b")
        }
        CircleIconButton {
            id: cross
            objectName: "unlinkButton"
            x: line.width - width - Theme.metrics.space(2)
            anchors.verticalCenter: parent.verticalCenter
            symbol: "xmark"
            diameter: Theme.metrics.rowHeight * 0.6
            Accessible.name: qsTr("Remove this link")
            onClicked: root.unlinkRequested()
        }
    }
}
