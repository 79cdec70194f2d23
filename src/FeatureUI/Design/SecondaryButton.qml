pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import QtQuick.Templates as T
import Vantle.Theming

// A quiet outlined button for secondary actions; pressing changes the fill
// only. As every button, it takes the keyboard focus by Tab, not by a click.
T.AbstractButton {
    id: root

    property string symbol
    // A button that removes something: its label in the danger colour.
    property bool destructive: false

    font: Fonts.weighted(Theme.typography.callout, Font.Medium)
    leftPadding: Theme.metrics.space(3)
    rightPadding: Theme.metrics.space(3)
    // One point less than the step, on purpose: the outline adds its own weight.
    topPadding: Theme.metrics.space(2) - 1
    bottomPadding: Theme.metrics.space(2) - 1
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    opacity: enabled ? 1 : 0.45
    focusPolicy: Qt.TabFocus
    // An assistive tool's press clicks it.
    AccessibleHint.onActivated: root.clicked()
    AccessibleHint.defaultName: root.text

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        objectName: "buttonFill"
        radius: Theme.metrics.cornerRadiusMedium
        color: root.down ? Theme.colors.surfaceMuted : Theme.colors.surfaceElevated
        border.color: Theme.colors.separator
        border.width: Theme.metrics.borderWidth
        // Keyboard focus (reached by Tab), drawn round the button in the focus ring colour.
        FocusRing {
            shown: root.visualFocus
            innerRadius: Theme.metrics.cornerRadiusMedium
            control: root
        }
    }

    contentItem: ButtonLabel {
        text: root.text
        symbol: root.symbol
        font: root.font
        color: root.destructive ? Theme.colors.danger : Theme.colors.textPrimary
    }
}
