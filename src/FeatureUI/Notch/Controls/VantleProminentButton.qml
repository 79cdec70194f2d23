pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Vantle.Design
import Vantle.Theming

// The emphasised text button of the notch: the bordered prominent look, a
// rounded fill of `tint` (the accent unless the host says otherwise) with its
// title in the matching text colour. `small` is the small control size.
T.Button {
    id: root

    property color tint: Theme.colors.accent
    property bool small: false
    readonly property color labelColor: tint === Theme.colors.accent ? Theme.colors.accentText : "white"

    font: Fonts.weighted(small ? Theme.typography.caption : Theme.typography.callout, Font.DemiBold)
    leftPadding: small ? Theme.metrics.space(2) : Theme.metrics.space(3)
    rightPadding: leftPadding
    topPadding: small ? 2 : Theme.metrics.space(1) + 2
    bottomPadding: topPadding
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    opacity: !enabled ? 0.45 : 1
    Accessible.name: text

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        objectName: "prominentFill"
        radius: root.small ? Theme.metrics.cornerRadiusSmall : Theme.metrics.cornerRadiusMedium
        color: root.down ? Qt.darker(root.tint, 1.15) : root.tint
        border.width: Theme.metrics.borderWidth
        border.color: Qt.darker(root.tint, 1.25)
    }

    contentItem: Text {
        text: root.text
        textFormat: Text.PlainText
        font: root.font
        color: root.labelColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
