pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming

// The small accent text button of header rows, with an optional leading
// symbol; exactly as large as its label.
PlainHandButton {
    id: root

    property string symbol

    font: Fonts.weighted(Theme.typography.callout, Font.Medium)
    Accessible.name: root.text

    contentItem: ButtonLabel {
        text: root.text
        symbol: root.symbol
        font: root.font
        color: Theme.colors.accent
    }
}
