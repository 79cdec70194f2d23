import QtQuick
import Qt5Compat.GraphicalEffects

// A soft shadow under a rectangle, capsule or circle of this item's size:
// a glow shader over the shape, never a blur of the content above it.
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

    RectangularGlow {
        x: root.offsetX
        y: root.offsetY
        width: root.width
        height: root.height
        visible: root.color.a > 0 && root.width > 0 && root.height > 0
        glowRadius: Math.max(0, root.blur)
        spread: 0
        color: root.color
        cornerRadius: root.shapeRadius + glowRadius
        // Drawn straight into the frame: a cache would render every shadow
        // into a texture of its own first, the dearer path for a glow this
        // cheap to compute, and the first frame of each window paid for it.
        cached: false
    }
}
