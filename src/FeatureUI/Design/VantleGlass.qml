pragma ComponentBehavior: Bound
import QtQuick

// The glass backing of small floating controls: the window colour,
// translucent, in a capsule or circle behind the content, and a 0.5-point
// hairline of the text colour at 8 % on its rim. It reads no theme, clips
// nothing and adds no hit shape; `interactive` looks the same. Sized by its
// first child's implicit size. The glass is one rounded rectangle, the
// hairline its border: the renderer draws (and on the software renderer
// paints the corners of) one shape, not a fill and a ring over it.
Rectangle {
    id: root

    enum Shape { Capsule, Circle }

    property int shape: VantleGlass.Capsule
    property bool interactive: false
    // The hairline follows the foreground where the glass is placed.
    property color foreground: system.windowText

    readonly property real cornerRadius: Math.min(width, height) / 2
    readonly property Item firstChild: children.length > 0 ? children[0] : null

    implicitWidth: firstChild ? firstChild.implicitWidth : 0
    implicitHeight: firstChild ? firstChild.implicitHeight : 0
    radius: root.cornerRadius
    color: Qt.rgba(system.window.r, system.window.g, system.window.b, 0.72)
    // The hairline as it shows over the fill: 8 % of the foreground over the
    // 72 % window colour, drawn on the rim's inner half point.
    border.width: 0.5
    border.color: Qt.rgba((0.08 * root.foreground.r + 0.6624 * system.window.r) / 0.7424,
        (0.08 * root.foreground.g + 0.6624 * system.window.g) / 0.7424,
        (0.08 * root.foreground.b + 0.6624 * system.window.b) / 0.7424, 0.7424)

    // The active group, SystemPalette's own default: setting it again would
    // announce a palette change while the glass's colours are first bound.
    SystemPalette {
        id: system
    }
}
