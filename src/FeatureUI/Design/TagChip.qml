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

    // The symbol is sized like the caption text; no symbol leaves no gap.
    readonly property real symbolSize: chipFont.pixelSize > 0 ? chipFont.pixelSize : chipFont.pointSize * 4 / 3
    readonly property real symbolPart: symbol.length > 0 ? symbolSize + Theme.metrics.space(1) : 0

    implicitWidth: Math.ceil(symbolPart + label.implicitWidth + 2 * horizontalPadding)
    implicitHeight: Math.ceil(Math.max(label.implicitHeight, symbol.length > 0 ? symbolSize : 0) + 2 * verticalPadding)

    Rectangle {
        objectName: "chipFill"
        anchors.fill: parent
        radius: height / 2
        color: root.isSelected ? Theme.colors.accent
            : (root.hued ? Qt.rgba(root.hueColor.r, root.hueColor.g, root.hueColor.b, Theme.palette.fillOpacity) : Theme.colors.accentSoft)
        border.width: root.hued ? Theme.metrics.borderWidth : 0
        border.color: Qt.rgba(root.hueColor.r, root.hueColor.g, root.hueColor.b, 0.25)
    }

    Symbol {
        id: icon
        objectName: "chipSymbol"
        x: root.horizontalPadding
        anchors.verticalCenter: parent.verticalCenter
        visible: root.symbol.length > 0
        name: root.symbol
        pointSize: root.symbolSize
        color: root.foreground
    }
    Text {
        id: label
        objectName: "chipText"
        x: root.horizontalPadding + root.symbolPart
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, Math.min(implicitWidth, root.width - x - root.horizontalPadding))
        text: root.text
        textFormat: Text.PlainText
        maximumLineCount: 1
        elide: Text.ElideRight
        font: root.chipFont
        color: root.foreground
    }
}
