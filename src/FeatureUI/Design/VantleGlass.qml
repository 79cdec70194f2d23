pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design

// The glass backing of small floating controls: the window colour,
// translucent, in a capsule or circle behind the content, and a 0.5-point
// hairline of the text colour at 8 % on its rim. It reads no theme, clips
// nothing and adds no hit shape; `interactive` looks the same. Sized by its
// first child's implicit size. The glass is one rounded rectangle, the
// hairline its border: the renderer draws (and on the software renderer
// paints the corners of) one shape, not a fill and a ring over it. Its
// colours come from GlassColors, the system palette's active group, which
// one object per engine follows for every glass.
Rectangle {
    id: root

    enum Shape { Capsule, Circle }

    property int shape: VantleGlass.Capsule
    property bool interactive: false
    // The hairline follows the foreground where the glass is placed.
    property color foreground: GlassColors.windowText

    implicitWidth: children.length > 0 ? children[0].implicitWidth : 0
    implicitHeight: children.length > 0 ? children[0].implicitHeight : 0
    radius: Math.min(width, height) / 2
    color: GlassColors.fill
    border.width: 0.5
    border.color: GlassColors.hairline(root.foreground, GlassColors.window)
}
