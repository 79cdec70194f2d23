import QtQuick
import QtQuick.Shapes

// A radial gradient over this item from `color` at `center` to the same
// colour clear at `radius` points. Decorative.
Shape {
    id: root

    property color color: "transparent"
    property point center: Qt.point(width / 2, height / 2)
    property real radius: 100

    Accessible.ignored: true

    ShapePath {
        strokeWidth: -1
        fillGradient: RadialGradient {
            centerX: root.center.x
            centerY: root.center.y
            centerRadius: Math.max(0.001, root.radius)
            focalX: root.center.x
            focalY: root.center.y
            GradientStop { position: 0; color: root.color }
            GradientStop { position: 1; color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0) }
        }
        startX: 0
        startY: 0
        PathLine { x: root.width; y: 0 }
        PathLine { x: root.width; y: root.height }
        PathLine { x: 0; y: root.height }
        PathLine { x: 0; y: 0 }
    }
}
