pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming

// Makes its content an inspector field: a capsule across the full width, at
// least 30 points high, the content inset by space 3 at its leading edge.
// The fill follows the appearance and the pointer's hover; the border turns
// to a 1.5-point accent while `isFocused`. No animation of its own.
Item {
    id: root

    property bool isFocused: false
    default property alias content: holder.data
    readonly property bool isHovered: hover.hovered

    readonly property real horizontalPadding: Theme.metrics.space(3)
    readonly property Item shown: holder.children.length > 0 ? holder.children[0] : null
    readonly property color fillColor: Theme.isDark ? (isHovered ? Theme.colors.surfaceElevated : Theme.colors.surfaceMuted)
        : (isHovered ? Theme.colors.surfaceMuted : Theme.colors.surfaceElevated)
    readonly property color borderColor: isFocused ? Theme.colors.accent
        : (Theme.isDark ? Theme.colors.cardBorder : Qt.alpha(Theme.colors.textTertiary, 0.3))
    readonly property real borderWidth: isFocused ? 1.5 : Theme.metrics.borderWidth

    implicitWidth: (shown ? shown.implicitWidth : 0) + 2 * horizontalPadding
    implicitHeight: Math.max(30, shown ? shown.implicitHeight : 0)
    containmentMask: ShapeMask {
        shape: ShapeMask.RoundedRectangle
        width: root.width
        height: root.height
        radius: root.height / 2
    }

    HoverHandler {
        id: hover
    }

    Rectangle {
        objectName: "chromeFill"
        anchors.fill: parent
        radius: height / 2
        color: root.fillColor
        border.color: root.borderColor
        border.width: root.borderWidth
    }
    Item {
        id: holder
        x: root.horizontalPadding
        width: root.width - 2 * root.horizontalPadding
        height: root.height
    }
}
