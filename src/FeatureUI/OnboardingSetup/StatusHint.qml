import QtQuick
import Vantle.Design
import Vantle.Theming

// The access steps' quiet line while nothing is decided yet: an info
// symbol beside a wrapping caption.
Row {
    id: root

    property string text

    spacing: Theme.metrics.space(2)
    Accessible.role: Accessible.StaticText
    Accessible.name: root.text

    Symbol {
        anchors.verticalCenter: parent.verticalCenter
        name: "info.circle"
        pointSize: Theme.typography.caption.pointSize
        color: Theme.colors.textTertiary
    }
    Text {
        width: Math.max(0, root.width - x)
        text: root.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Theme.typography.caption
        color: Theme.colors.textTertiary
    }
}
