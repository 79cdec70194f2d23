pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming

// One labelled row of a contact card: the symbol in a 16-point column, the
// label and the value, which wraps and can be selected and copied. The row
// has no action of its own.
Item {
    id: root

    // The row: id, symbol, label, value.
    required property var field

    implicitWidth: 16 + Theme.metrics.space(2) + Math.max(label.implicitWidth, value.implicitWidth)
    // Placed by bindings, not a Column: the row knows its height as soon as
    // it is made, so the card holding it does too (a Column would place its
    // children only at the next polish, after the list has laid out its rows).
    implicitHeight: value.y + value.height
    Accessible.role: Accessible.StaticText
    Accessible.name: root.field.label + ", " + root.field.value

    Symbol {
        objectName: "fieldSymbol"
        x: (16 - width) / 2
        y: Math.max(0, (label.implicitHeight - height) / 2)
        name: root.field.symbol
        pointSize: Theme.typography.caption.pixelSize > 0 ? Theme.typography.caption.pixelSize : Theme.typography.caption.pointSize * 4 / 3
        color: Theme.colors.textTertiary
    }
    Text {
        id: label
        objectName: "fieldLabel"
        x: 16 + Theme.metrics.space(2)
        width: Math.max(0, root.width - x)
        text: root.field.label
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: Theme.typography.caption
        color: Theme.colors.textSecondary
    }
    SelectableText {
        id: value
        objectName: "fieldValue"
        x: label.x
        y: label.height + 1
        width: label.width
        text: root.field.value
        font: Theme.typography.callout
        color: Theme.colors.textPrimary
    }
}
