import QtQuick
import Vantle.Design

// A soft shadow under a rectangle, capsule or circle of this item's size:
// a glow computed per pixel over the shape, never a blur of the content
// above it. The glow reaches `blur` past the shape's edges.
Item {
    id: root

    enum Shape { Rectangle, Capsule, Circle }

    property int shape: ShadowRect.Rectangle
    property real radius: 0
    property real blur: 8
    property real offsetX: 0
    property real offsetY: 0
    property color color: Qt.rgba(0, 0, 0, 0.25)

    readonly property real shapeRadius: shape === ShadowRect.Rectangle ? Math.min(radius, Math.min(width, height) / 2) : Math.min(width, height) / 2

    Accessible.ignored: true

    ShadowGlow {
        id: glow
        readonly property real glowRadius: Math.max(0, root.blur)
        // The ramps start a corner radius inside the quad's edge, so the
        // corners round off by it; past half the shorter side plus the
        // glow they would cross.
        readonly property real cornerRadius: Math.max(0, Math.min(root.shapeRadius + glowRadius, Math.min(root.width, root.height) / 2 + glowRadius))

        x: root.offsetX - glowRadius - cornerRadius
        y: root.offsetY - glowRadius - cornerRadius
        width: root.width + 2 * (glowRadius + cornerRadius)
        height: root.height + 2 * (glowRadius + cornerRadius)
        visible: root.color.a > 0 && root.width > 0 && root.height > 0
        color: root.color
        rampX: width > 0 ? (glowRadius + 2 * cornerRadius) / width : 0
        rampY: height > 0 ? rampX * width / height : 0
    }
}
