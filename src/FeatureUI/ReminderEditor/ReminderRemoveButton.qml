import QtQuick
import Vantle.Design
import Vantle.Theming

// "Remove Due Date" and "Remove Start": a plain danger-coloured action.
PlainHandButton {
    id: root

    property string title

    focusPolicy: Qt.TabFocus
    Accessible.name: root.title
    contentItem: Text {
        text: root.title
        textFormat: Text.PlainText
        font: Fonts.weighted(Theme.typography.callout, Font.DemiBold)
        color: Theme.colors.danger
    }
}
