import Vantle.Design
import Vantle.Theming
import QtQuick

// One keyboard key as a small rounded cap; at least 20 × 20, as wide as its
// text beyond that. The Command sign reads as Ctrl, the key it stands for here.
// The light theme's muted surface is the canvas's own colour, so the cap
// keeps a hairline that shows its edge wherever it sits.
Rectangle {
    id: root

    property string key

    readonly property string shown: key === "\u2318" ? "Ctrl" : key

    implicitWidth: Math.max(20, Math.ceil(label.implicitWidth))
    implicitHeight: Math.max(20, Math.ceil(label.implicitHeight))
    radius: 5
    color: Theme.colors.surfaceMuted
    border.color: Theme.colors.cardBorder
    border.width: Theme.metrics.borderWidth

    Text {
        id: label
        objectName: "keyCapText"
        anchors.centerIn: parent
        text: root.shown
        textFormat: Text.PlainText
        font: Fonts.weighted(Theme.typography.caption, Font.Medium)
        color: Theme.colors.textSecondary
    }
}
