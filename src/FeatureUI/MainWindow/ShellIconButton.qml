pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming

// The round icon buttons of the top bar: a symbol on the glass circle, the
// whole circle clickable, a tooltip and an accessibility label.
PlainHandButton {
    id: root

    property string symbol
    property color foreground: Theme.colors.textPrimary
    property string toolTip
    property string accessibleName

    implicitWidth: Theme.metrics.rowHeight
    implicitHeight: Theme.metrics.rowHeight
    Accessible.role: Accessible.Button
    Accessible.name: root.accessibleName
    containmentMask: ShapeMask {
        shape: ShapeMask.Circle
        width: root.width
        height: root.height
    }

    // The button's own hover: the circle is its hit shape, so the tooltip
    // shows over the circle only.
    hoverEnabled: true
    HoverToolTip {
        objectName: "buttonToolTip"
        text: root.toolTip
        shown: root.hovered
    }

    contentItem: VantleGlass {
        shape: VantleGlass.Circle
        interactive: true

        Item {
            implicitWidth: root.implicitWidth
            implicitHeight: root.implicitHeight
            Symbol {
                objectName: "buttonSymbol"
                anchors.centerIn: parent
                name: root.symbol
                pointSize: Theme.metrics.iconSize * 1.15
                color: root.foreground
            }
        }
    }
}
