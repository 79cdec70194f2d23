pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import QtQuick.Templates as T
import Vantle.Theming

// A round outlined icon button. `diameter` null follows the theme's row
// height; the glyph always follows the icon size. Only the circle takes clicks.
T.AbstractButton {
    id: root

    property string symbol
    property var diameter: null
    // The glyph's colour; null keeps the button's own.
    property var tint: null

    readonly property real effectiveDiameter: (diameter === null || diameter === undefined) ? Theme.metrics.rowHeight : diameter

    implicitWidth: effectiveDiameter
    implicitHeight: effectiveDiameter
    padding: 0
    opacity: enabled ? 1 : 0.45
    // A click leaves the keyboard focus where it was; Tab reaches the button.
    focusPolicy: Qt.TabFocus
    // An assistive tool's press clicks it.
    AccessibleHint.onActivated: root.clicked()
    containmentMask: ShapeMask {
        shape: ShapeMask.Circle
        width: root.width
        height: root.height
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        objectName: "buttonFill"
        radius: width / 2
        color: root.down ? Theme.colors.surfaceMuted : Theme.colors.surfaceElevated
        border.color: Theme.colors.separator
        border.width: Theme.metrics.borderWidth
        // Keyboard focus (reached by Tab), drawn round the button in the focus ring colour.
        FocusRing {
            shown: root.visualFocus
            innerRadius: root.width / 2
            control: root
        }
    }

    contentItem: Item {
        Symbol {
            anchors.centerIn: parent
            name: root.symbol
            pointSize: Theme.metrics.iconSize * 0.85
            color: (root.tint === null || root.tint === undefined) ? Theme.colors.textSecondary : root.tint
            fill: false
        }
    }
}
