import QtQuick
import Vantle.Theming

// Now on a day's timeline: a dot at the leading edge and a rule a spacing
// step on across the rest of the width, both in the now colour. Place it
// with its y half a dot above the time's y. Children (a time label) are
// laid over it.
Item {
    id: root

    readonly property real dotSize: 7

    height: root.dotSize
    Accessible.ignored: true

    Rectangle {
        width: root.dotSize
        height: root.dotSize
        radius: root.dotSize / 2
        color: Theme.colors.nowIndicator
    }
    Rectangle {
        x: root.dotSize + Theme.metrics.space(1)
        y: (root.dotSize - height) / 2
        width: Math.max(0, root.width - x)
        height: 1.5
        color: Theme.colors.nowIndicator
    }
}
