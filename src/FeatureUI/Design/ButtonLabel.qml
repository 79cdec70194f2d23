import QtQuick
import Vantle.Design
import Vantle.Theming

// A button's label: an optional leading symbol sized like the text, then the text.
Row {
    id: root

    property string text
    property string symbol
    property font font
    property color color

    baselineOffset: label.y + label.baselineOffset
    spacing: root.symbol.length > 0 && root.text.length > 0 ? Theme.metrics.space(1) : 0

    Symbol {
        anchors.verticalCenter: parent.verticalCenter
        visible: root.symbol.length > 0
        name: root.symbol
        pointSize: label.font.pixelSize > 0 ? label.font.pixelSize : label.font.pointSize * 4 / 3
        color: root.color
    }
    Text {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        visible: root.text.length > 0
        text: root.text
        textFormat: Text.PlainText
        font: root.font
        color: root.color
    }
}
