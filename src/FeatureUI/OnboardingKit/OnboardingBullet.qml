pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming

// One row of a feature list: a 30-point tinted symbol tile beside the title
// and a wrapping detail line, read as one element (title, then detail).
Row {
    id: root

    property string symbol
    property string hue
    property string title
    property string detail

    spacing: Theme.metrics.space(3)
    Accessible.role: Accessible.StaticText
    Accessible.name: root.title + ", " + root.detail

    IconTile {
        objectName: "bulletTile"
        symbol: root.symbol
        hue: root.hue
        size: 30
    }
    Column {
        width: Math.max(0, root.width - 30 - root.spacing)
        spacing: 2
        Text {
            objectName: "bulletTitle"
            width: parent.width
            text: root.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: Theme.typography.bodyEmphasized
            color: Theme.colors.textPrimary
            Accessible.ignored: true
        }
        Text {
            objectName: "bulletDetail"
            width: parent.width
            text: root.detail
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.typography.callout
            color: Theme.colors.textSecondary
            Accessible.ignored: true
        }
    }
}
