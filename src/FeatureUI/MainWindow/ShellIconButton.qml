pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Theming
import Vantle.Design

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
    // The button's text is its accessibility label (it draws no text): the
    // button hands it and its role to the accessibility tree once an
    // assistive tool asks, where an attached Accessible is made and
    // announced with the window for every start.
    text: root.accessibleName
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
