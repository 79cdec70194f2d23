pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming

// A one-time hint inline in a page, while its tip shows: the tip's symbol,
// title and message on a raised card, symbol and close control in the
// accent. Closing ends the tip for good. It sets no margins of its own:
// the page places it.
Rectangle {
    id: root

    property Tip tip: null

    // The user closed the tip (it is invalidated by then).
    signal tipClosed()

    readonly property ThemeView theme: ThemeScope.theme
    readonly property real inset: root.theme.metrics.space(3)

    visible: root.tip !== null && root.tip.shows
    implicitWidth: 360
    implicitHeight: Math.ceil(Math.max(texts.implicitHeight, symbol.height) + 2 * root.inset)
    radius: root.theme.metrics.cornerRadiusMedium
    color: root.theme.colors.surfaceElevated
    border.color: root.theme.colors.cardBorder
    border.width: root.theme.metrics.borderWidth

    Symbol {
        id: symbol
        objectName: "tipSymbol"
        x: root.inset
        y: root.inset
        name: root.tip ? root.tip.symbol : ""
        pointSize: root.theme.metrics.iconSize * 1.3
        color: root.theme.colors.accent
    }

    Column {
        id: texts
        x: symbol.x + symbol.width + root.theme.metrics.space(2)
        y: root.inset
        width: Math.max(0, close.x - root.theme.metrics.space(2) - x)
        spacing: root.theme.metrics.space(1)

        Text {
            objectName: "tipTitle"
            width: parent.width
            text: root.tip ? root.tip.title : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Fonts.weighted(root.theme.typography.body, Font.DemiBold)
            color: root.theme.colors.textPrimary
        }
        Text {
            objectName: "tipMessage"
            width: parent.width
            text: root.tip ? root.tip.message : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: root.theme.typography.callout
            color: root.theme.colors.textSecondary
        }
    }

    PlainHandButton {
        id: close
        objectName: "tipClose"
        x: root.width - root.inset - width
        y: root.inset - root.theme.metrics.space(1)
        padding: root.theme.metrics.space(1)
        Accessible.name: qsTr("Close Tip")
        contentItem: Symbol {
            name: "xmark"
            pointSize: root.theme.metrics.iconSize * 0.8
            color: root.theme.colors.accent
        }
        onClicked: {
            if (root.tip)
                root.tip.invalidate();
            root.tipClosed();
        }
    }
}
