import QtQuick
import Vantle.Design
import Vantle.Theming

// A card button's label on one line, centred in the button's share of the
// row: the symbol, then the text. Where the share is narrow the text shrinks
// a little, then the symbol gives way, and only then does the text elide.
Item {
    id: root

    property string text
    property string symbol
    property font font
    property color color

    implicitWidth: row.implicitWidth
    implicitHeight: Math.max(icon.height, label.implicitHeight)
    baselineOffset: label.y + label.baselineOffset

    readonly property real textSize: font.pixelSize > 0 ? font.pixelSize : font.pointSize * 4 / 3
    readonly property bool showsSymbol: symbol.length > 0 && width >= label.implicitWidth * 0.85 + textSize + Theme.metrics.space(1)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: root.showsSymbol ? Theme.metrics.space(1) : 0

        Symbol {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            visible: root.showsSymbol
            name: root.symbol
            pointSize: root.textSize
            color: root.color
        }
        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.width - (icon.visible ? icon.width + row.spacing : 0))
            text: root.text
            textFormat: Text.PlainText
            font: root.font
            color: root.color
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.round(root.textSize * 0.85)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
}
