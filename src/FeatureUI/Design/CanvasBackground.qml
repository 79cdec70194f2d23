import QtQuick
import QtQuick.Shapes
import Vantle.Theming

// The main window's backdrop: a vertical two-colour gradient with a glow
// from the top-trailing corner fading out at 700 points, or the flat
// background colour of a solid theme.
Rectangle {
    id: root

    readonly property bool solid: Theme.materials.isSolid
    readonly property color glow: Theme.colors.canvasGlow

    color: Theme.colors.background
    // The gradients are drawn once into a texture: a window's every frame
    // (a ticking timer's, each second) then copies them instead of running
    // the radial gradient over the whole window.
    layer.enabled: true
    gradient: root.solid ? null : canvasGradient

    Gradient {
        id: canvasGradient
        GradientStop { position: 0; color: Theme.colors.canvasTop }
        GradientStop { position: 1; color: Theme.colors.canvasBottom }
    }

    Shape {
        anchors.fill: parent
        visible: !root.solid
        ShapePath {
            strokeWidth: -1
            fillGradient: RadialGradient {
                centerX: root.width
                centerY: 0
                centerRadius: 700
                focalX: root.width
                focalY: 0
                GradientStop { position: 0; color: Qt.rgba(root.glow.r, root.glow.g, root.glow.b, root.glow.a * 0.9) }
                GradientStop { position: 1; color: Qt.rgba(root.glow.r, root.glow.g, root.glow.b, 0) }
            }
            startX: 0
            startY: 0
            PathLine { x: root.width; y: 0 }
            PathLine { x: root.width; y: root.height }
            PathLine { x: 0; y: root.height }
            PathLine { x: 0; y: 0 }
        }
    }
}
