import Vantle.Theming
import Vantle.Design
import QtQuick

// The main window's backdrop behind a view shown on its own (scenes, the
// gallery): a vertical two-colour gradient with a glow from the
// top-trailing corner fading out at 700 points, or the flat background
// colour of a solid theme. The main window draws the same backdrop as its
// view's own fill, so the window loads no file for it; tst_shell checks the
// two agree.
Rectangle {
    id: root

    readonly property bool solid: Theme.materials.isSolid
    readonly property color glow: Theme.colors.canvasGlow

    color: Theme.colors.background
    // Drawn straight into the window, no layer: the vertical gradient is the
    // cheapest fill there is, and the glow a texture already painted once,
    // so a frame (a ticking clock's, each second) pays for no window-sized
    // copy and the window holds no window-sized render target.
    gradient: root.solid ? null : canvasGradient

    Gradient {
        id: canvasGradient
        GradientStop { position: 0; color: Theme.colors.canvasTop }
        GradientStop { position: 1; color: Theme.colors.canvasBottom }
    }

    // A painted texture rather than a shape's gradient fill: it needs no
    // pipeline of its own, which a first start would build before its frame.
    // Only the corner the glow reaches: the rest of the window would be
    // sampled and blended each frame to add nothing.
    RadialGlow {
        x: Math.max(0, root.width - radius)
        width: root.width - x
        height: Math.min(root.height, radius)
        visible: !root.solid
        center: Qt.point(width, 0)
        radius: 700
        color: Qt.rgba(root.glow.r, root.glow.g, root.glow.b, root.glow.a * 0.9)
        // Over the fill it lies on, the software renderer copies one opaque
        // image of both instead of filling the corner and blending the glow.
        backdrop: root
    }
}
