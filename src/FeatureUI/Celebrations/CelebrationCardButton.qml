import QtQuick
import QtQuick.Templates as T
import Vantle.Design
import Vantle.Theming

// One button of the card face: the primary (accent) style, or on the
// notch's black the white translucent notch style, else the design
// system's secondary style. The label is centred in the button's width.
// Only the button of its kind is shown.
Item {
    id: root

    property string title
    property string symbol
    property bool primary: false
    property bool notchSurface: false
    property string buttonName

    signal clicked()

    readonly property int kind: primary ? 0 : (notchSurface ? 2 : 1)

    implicitHeight: kind === 0 ? primaryButton.implicitHeight : (kind === 1 ? secondaryButton.implicitHeight : notchButton.implicitHeight)

    PrimaryButton {
        id: primaryButton
        objectName: root.kind === 0 ? root.buttonName : ""
        visible: root.kind === 0
        width: root.width
        // A third of the card's row is narrow: the insets of its neighbours
        // leave the title room to show whole.
        leftPadding: Theme.metrics.space(3)
        rightPadding: Theme.metrics.space(3)
        text: root.title
        symbol: root.symbol
        onClicked: root.clicked()
        contentItem: CelebrationButtonLabel {
            text: primaryButton.text
            symbol: primaryButton.symbol
            font: primaryButton.font
            color: Theme.colors.accentText
        }
    }
    SecondaryButton {
        id: secondaryButton
        objectName: root.kind === 1 ? root.buttonName : ""
        visible: root.kind === 1
        width: root.width
        text: root.title
        symbol: root.symbol
        onClicked: root.clicked()
        contentItem: CelebrationButtonLabel {
            text: secondaryButton.text
            symbol: secondaryButton.symbol
            font: secondaryButton.font
            color: Theme.colors.textPrimary
        }
    }
    T.AbstractButton {
        id: notchButton
        objectName: root.kind === 2 ? root.buttonName : ""
        visible: root.kind === 2
        width: root.width
        text: root.title
        font: Fonts.weighted(Theme.typography.callout, Font.Medium)
        leftPadding: Theme.metrics.space(3)
        rightPadding: Theme.metrics.space(3)
        topPadding: Theme.metrics.space(2) - 1
        bottomPadding: Theme.metrics.space(2) - 1
        implicitHeight: implicitContentHeight + topPadding + bottomPadding
        onClicked: root.clicked()

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
        background: Rectangle {
            radius: Theme.metrics.cornerRadiusMedium
            color: Qt.rgba(1, 1, 1, notchButton.down ? 0.2 : 0.12)
            border.color: Qt.rgba(1, 1, 1, 0.16)
            border.width: Theme.metrics.borderWidth
        }
        contentItem: CelebrationButtonLabel {
            text: notchButton.text
            symbol: root.symbol
            font: notchButton.font
            color: "white"
        }
    }
}
