pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Vantle.Design
import Vantle.Theming

// The notch's list-row button: the host's contentItem over a rounded fill.
// Selection wins over the press tint, the press tint over the hover tint;
// hover changes are not animated. The whole rounded rectangle takes clicks,
// also where the fill is clear. It adds no padding: the label brings its own.
T.AbstractButton {
    id: root

    property bool isSelected: false

    readonly property color fill: isSelected ? Theme.colors.selection
        : down ? tint(0.12)
        : hovered ? tint(0.07)
        : "transparent"

    function tint(alpha: real): color {
        return Qt.rgba(Theme.colors.textPrimary.r, Theme.colors.textPrimary.g, Theme.colors.textPrimary.b, alpha);
    }

    padding: 0
    hoverEnabled: true
    implicitWidth: implicitContentWidth
    implicitHeight: implicitContentHeight
    containmentMask: ShapeMask {
        shape: ShapeMask.RoundedRectangle
        width: root.width
        height: root.height
        radius: Theme.metrics.cornerRadiusSmall
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        objectName: "rowFill"
        radius: Theme.metrics.cornerRadiusSmall
        color: root.fill
    }
}
