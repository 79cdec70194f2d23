pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming

// One property of the inspector: the symbol in a column the icon size wide,
// the label in an 84-point column, and the value in the rest, so every row's
// value starts at the same place.
Item {
    id: root

    property string symbol
    property string label
    // Above 0, the symbol and label centre on a first line this tall, for a
    // value that wraps (the tags); otherwise on the whole row.
    property real firstLineHeight: 0
    default property alias value: holder.data
    readonly property real labelCentre: (firstLineHeight > 0 ? Math.min(firstLineHeight, height) : height) / 2

    readonly property real valueX: Theme.metrics.iconSize + 84 + 2 * Theme.metrics.space(2)
    readonly property Item shown: holder.children.length > 0 ? holder.children[0] : null

    implicitHeight: Math.max(labelText.implicitHeight, shown ? shown.implicitHeight : 0)

    Symbol {
        y: root.labelCentre - height / 2
        x: (Theme.metrics.iconSize - width) / 2
        name: root.symbol
        pointSize: Theme.metrics.iconSize * 0.9
        color: Theme.colors.textTertiary
    }
    Text {
        id: labelText
        y: root.labelCentre - height / 2
        x: Theme.metrics.iconSize + Theme.metrics.space(2)
        width: 84
        text: root.label
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        font: Theme.typography.caption
        color: Theme.colors.textTertiary
    }
    Item {
        id: holder
        x: root.valueX
        width: root.width - root.valueX
        height: root.height
    }
}
