pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Vantle.Design
import Vantle.Theming

// A table action: a round icon button in the row and column toolbars, or a
// wide labelled one in the actions popover. Destructive ones turn red: wide
// always, round only while highlighted (hovered or pressed, and enabled).
T.AbstractButton {
    id: root

    property bool isDestructive: false
    property bool isWide: false
    property real diameter: 22
    property string symbol

    readonly property bool isHovered: hover.hovered
    readonly property bool highlighted: enabled && (isHovered || down)
    readonly property color labelColor: isDestructive && (isWide || highlighted) ? Theme.colors.danger : Theme.colors.textSecondary
    readonly property color fillColor: !highlighted ? "transparent"
        : (isDestructive ? Qt.rgba(Theme.colors.danger.r, Theme.colors.danger.g, Theme.colors.danger.b, down ? 0.22 : 0.14)
            : (down ? Theme.colors.accentSoft : Theme.colors.surfaceMuted))

    leftPadding: isWide ? Theme.metrics.space(2) : 0
    rightPadding: leftPadding
    topPadding: 0
    bottomPadding: 0
    implicitWidth: isWide ? implicitContentWidth + leftPadding + rightPadding : Math.max(diameter, implicitContentWidth)
    implicitHeight: Math.max(diameter, implicitContentHeight)
    opacity: enabled ? 1 : 0.35
    scale: down && enabled ? 0.92 : 1
    hoverEnabled: true
    containmentMask: ShapeMask {
        shape: root.isWide ? ShapeMask.RoundedRectangle : ShapeMask.Circle
        radius: Theme.metrics.cornerRadiusSmall
        width: root.width
        height: root.height
    }
    ToolTip.text: text
    ToolTip.visible: hovered && text.length > 0
    ToolTip.delay: 600
    Accessible.name: text

    Behavior on scale {
        NumberAnimation { duration: 100; easing.type: Easing.OutQuad }
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        objectName: "actionButtonFill"
        radius: root.isWide ? Theme.metrics.cornerRadiusSmall : root.diameter / 2
        color: root.fillColor
        Behavior on color {
            ColorAnimation { duration: 160; easing.type: Easing.OutQuad }
        }
    }

    contentItem: ButtonLabel {
        text: root.isWide ? root.text : ""
        symbol: root.symbol
        font: root.isWide ? Theme.typography.body : Fonts.sized(Theme.typography.body, root.diameter * 0.46, Font.Medium)
        color: root.labelColor
    }
}
