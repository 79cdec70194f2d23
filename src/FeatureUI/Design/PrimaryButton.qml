pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import QtQuick.Templates as T
import Vantle.Theming

// The main action of a view: a filled accent rounded rectangle. The whole
// padded rectangle takes clicks, corners included. A click leaves the
// keyboard focus where it was (Space and Return keep going to the view);
// Tab reaches the button, and then its ring shows.
T.AbstractButton {
    id: root

    property string symbol
    // A destructive main action fills with the danger colour instead.
    property bool destructive: false
    readonly property color fillColor: destructive ? Theme.colors.danger : Theme.colors.accent

    font: Fonts.weighted(Theme.typography.body, Font.DemiBold)
    leftPadding: Theme.metrics.space(4)
    rightPadding: Theme.metrics.space(4)
    topPadding: Theme.metrics.space(2)
    bottomPadding: Theme.metrics.space(2)
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    opacity: !enabled ? 0.45 : (down ? 0.85 : 1)
    focusPolicy: Qt.TabFocus
    // An assistive tool's press clicks it.
    AccessibleHint.onActivated: root.clicked()
    AccessibleHint.defaultName: root.text

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    background: Item {
        ShadowRect {
            anchors.fill: parent
            radius: Theme.metrics.cornerRadiusMedium
            color: Qt.rgba(root.fillColor.r, root.fillColor.g, root.fillColor.b, 0.35)
            blur: root.down ? 2 : 8
            offsetY: 3
        }
        Rectangle {
            objectName: "buttonFill"
            anchors.fill: parent
            radius: Theme.metrics.cornerRadiusMedium
            color: root.fillColor
        }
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
        color: root.destructive ? "white" : Theme.colors.accentText
    }
}
