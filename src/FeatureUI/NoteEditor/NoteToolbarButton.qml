pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Vantle.Design
import Vantle.Theming

// A button of a note toolbar: a symbol or a short text on a capsule that
// shows on (accent), pressed or hovered (muted) and disabled (faded). The
// style adds no animation; a caller that wants one animates `isOn`.
T.AbstractButton {
    id: root

    property bool isOn: false
    property string symbol
    readonly property bool isHovered: hover.hovered
    // What fills the capsule: "accentSoft", "surfaceMuted" or "clear".
    readonly property string fillRole: isOn ? "accentSoft" : ((down || (isHovered && enabled)) ? "surfaceMuted" : "clear")
    readonly property font labelFont: Fonts.sized(Theme.typography.body, 17, Font.Medium)
    readonly property color labelColor: isOn ? Theme.colors.accent : Theme.colors.textSecondary

    leftPadding: Theme.metrics.space(2)
    rightPadding: Theme.metrics.space(2)
    topPadding: 0
    bottomPadding: 0
    implicitWidth: Math.max(40, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(34, implicitContentHeight)
    opacity: enabled ? 1 : 0.4
    hoverEnabled: true
    containmentMask: ShapeMask {
        shape: ShapeMask.Capsule
        width: root.width
        height: root.height
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        objectName: "toolbarButtonFill"
        radius: height / 2
        color: root.fillRole === "accentSoft" ? Theme.colors.accentSoft : (root.fillRole === "surfaceMuted" ? Theme.colors.surfaceMuted : "transparent")
        // Keyboard focus (reached by Tab), round the capsule.
        FocusRing {
            shown: root.visualFocus
            innerRadius: root.height / 2
            control: root
        }
    }

    contentItem: ButtonLabel {
        text: root.symbol.length > 0 ? "" : root.text
        symbol: root.symbol
        font: root.labelFont
        color: root.labelColor
    }
}
