pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming

// A small capsule label with an optional leading symbol, tinted with the
// accent or one palette hue; selected chips ignore the hue. It only
// displays: wrap it in a PlainHandButton to make it clickable. Given a
// narrower width than it wants, the text elides at its end.
Item {
    id: root

    property string text
    property string symbol
    property string hue
    property bool isSelected: false

    readonly property bool hued: hue.length > 0 && !isSelected
    readonly property color hueColor: hue.length > 0 ? Theme.palette.color(hue) : Theme.colors.accent
    readonly property color foreground: isSelected ? Theme.colors.accentText : (hued ? Theme.colors.textPrimary : Theme.colors.accent)
    readonly property font chipFont: Fonts.weighted(Theme.typography.caption, Font.Medium)
    readonly property real horizontalPadding: Theme.metrics.space(2) + 2
    readonly property real verticalPadding: Theme.metrics.space(1)

    implicitWidth: row.implicitWidth + 2 * horizontalPadding
    implicitHeight: row.implicitHeight + 2 * verticalPadding

    Rectangle {
        objectName: "chipFill"
        anchors.fill: parent
        radius: height / 2
        color: root.isSelected ? Theme.colors.accent
            : (root.hued ? Qt.rgba(root.hueColor.r, root.hueColor.g, root.hueColor.b, Theme.palette.fillOpacity) : Theme.colors.accentSoft)
        border.width: root.hued ? Theme.metrics.borderWidth : 0
        border.color: Qt.rgba(root.hueColor.r, root.hueColor.g, root.hueColor.b, 0.25)
    }

    Row {
        id: row
        x: root.horizontalPadding
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, Math.max(0, root.width - 2 * root.horizontalPadding))
        spacing: root.symbol.length > 0 ? Theme.metrics.space(1) : 0

        Symbol {
            objectName: "chipSymbol"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.symbol.length > 0
            name: root.symbol
            pointSize: label.font.pixelSize > 0 ? label.font.pixelSize : label.font.pointSize * 4 / 3
            color: root.foreground
        }
        Text {
            id: label
            objectName: "chipText"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, row.width - (root.symbol.length > 0 ? row.spacing + root.chipFontSymbolWidth : 0))
            text: root.text
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            font: root.chipFont
            color: root.foreground
        }
    }

    readonly property real chipFontSymbolWidth: label.font.pixelSize > 0 ? label.font.pixelSize : label.font.pointSize * 4 / 3
}
