pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming

// One statistic: a value over a short label, marked with a hued symbol.
// `stacked` is a tinted block with everything centred; `inline` a glass
// card with an optional icon tile beside the leading-aligned texts. Both
// take the width they are given and read as one element, "value label".
Item {
    id: root

    enum Layout { Stacked, Inline }

    property string symbol
    property string hue
    property string value
    property string label
    property int layout: StatTile.Stacked
    property bool showsIcon: true

    readonly property color hueColor: Theme.palette.color(hue)
    readonly property font valueFont: Fonts.weighted(Theme.typography.title, Font.Bold)

    // Implicit sizes come from the texts' own widths: the tiles stretch to
    // whatever width they are given, so their layout cannot size them.
    readonly property real inlineIconPart: showsIcon ? Theme.metrics.rowHeight * 1.25 + Theme.metrics.space(3) : 0
    implicitWidth: layout === StatTile.Stacked ? Math.max(stackedSymbol.implicitWidth, stackedValue.implicitWidth, stackedLabel.implicitWidth)
        : inlineIconPart + inlineText.implicitWidth + 2 * Theme.metrics.space(4)
    implicitHeight: layout === StatTile.Stacked ? stacked.implicitHeight : inlineText.implicitHeight + 2 * Theme.metrics.space(4)

    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("%1 %2").arg(root.value).arg(root.label)

    Item {
        id: stacked
        objectName: "stackedTile"
        visible: root.layout === StatTile.Stacked
        width: root.width
        height: root.height
        implicitHeight: stackedColumn.implicitHeight + 2 * Theme.metrics.space(4)

        Rectangle {
            anchors.fill: parent
            radius: Theme.metrics.cornerRadiusMedium
            color: Qt.rgba(root.hueColor.r, root.hueColor.g, root.hueColor.b, Theme.palette.fillOpacity)
        }
        Column {
            id: stackedColumn
            y: Theme.metrics.space(4)
            width: parent.width
            spacing: Theme.metrics.space(1)

            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                implicitWidth: stackedSymbol.implicitWidth
                implicitHeight: stackedSymbol.implicitHeight + Theme.metrics.space(1)
                Symbol {
                    id: stackedSymbol
                    name: root.symbol
                    pointSize: Theme.metrics.iconSize * 1.3
                    color: root.hueColor
                }
            }
            Text {
                id: stackedValue
                objectName: "stackedValue"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.value
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: root.valueFont
                color: Theme.colors.textPrimary
                Accessible.ignored: true
            }
            Text {
                id: stackedLabel
                objectName: "stackedLabel"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.label
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                font: Theme.typography.caption
                color: Theme.colors.textSecondary
                Accessible.ignored: true
            }
        }
    }

    GlassCard {
        id: card
        objectName: "inlineCard"
        visible: root.layout === StatTile.Inline
        width: root.width
        height: root.height
        padding: Theme.metrics.space(4)
        radius: Theme.metrics.cornerRadiusLarge
        shadow: true

        Row {
            id: inlineRow
            width: parent.width
            spacing: Theme.metrics.space(3)

            IconTile {
                objectName: "inlineIcon"
                visible: root.showsIcon
                anchors.verticalCenter: parent.verticalCenter
                symbol: root.symbol
                hue: root.hue
                size: Theme.metrics.rowHeight * 1.25
            }
            Item {
                id: inlineText
                objectName: "inlineText"
                readonly property real minimumHeight: Theme.metrics.rowHeight * 1.25
                width: Math.max(0, inlineRow.width - root.inlineIconPart)
                implicitWidth: Math.max(inlineValue.implicitWidth, inlineLabel.implicitWidth)
                implicitHeight: Math.max(minimumHeight, inlineValue.implicitHeight + inlineLabel.implicitHeight)
                height: implicitHeight

                Column {
                    width: parent.width
                    anchors.verticalCenter: parent.verticalCenter
                    Text {
                        id: inlineValue
                        width: parent.width
                        text: root.value
                        textFormat: Text.PlainText
                        maximumLineCount: 1
                        elide: Text.ElideRight
                        font: root.valueFont
                        color: Theme.colors.textPrimary
                        Accessible.ignored: true
                    }
                    Text {
                        id: inlineLabel
                        width: parent.width
                        text: root.label
                        textFormat: Text.PlainText
                        maximumLineCount: 1
                        elide: Text.ElideRight
                        font: Theme.typography.caption
                        color: Theme.colors.textSecondary
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}
