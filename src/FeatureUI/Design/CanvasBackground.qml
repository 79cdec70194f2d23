import QtQuick
import Vantle.Design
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

    // A painted texture rather than a shape's gradient fill: it needs no
    // pipeline of its own, which a first start would build before its frame.
    RadialGlow {
        anchors.fill: parent
        visible: !root.solid
        center: Qt.point(root.width, 0)
        radius: 700
        color: Qt.rgba(root.glow.r, root.glow.g, root.glow.b, root.glow.a * 0.9)
    }
}
