pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming

// A symbol centred in a square of `diameter`, the label of the notch's small
// round buttons. The square only sets the layout size: the symbol keeps its
// own size and is never clipped, even when it is larger than the square. A
// button that carries it takes `hitShape` as its containmentMask, so only the
// inscribed circle takes clicks (NotchCircleButton does that).
Item {
    id: root

    property string symbol
    property real diameter: Theme.metrics.rowHeight
    // The symbol's size comes from its surroundings; the body size by default.
    property real pointSize: Theme.metrics.iconSize

    readonly property ShapeMask hitShape: ShapeMask {
        shape: ShapeMask.Circle
        width: root.diameter
        height: root.diameter
    }

    implicitWidth: diameter
    implicitHeight: diameter
    clip: false

    Symbol {
        objectName: "circleIconSymbol"
        anchors.centerIn: parent
        name: root.symbol
        pointSize: root.pointSize
        color: Theme.colors.textPrimary
    }
}
