import QtQuick
import Vantle.MainWindow
import Vantle.Design

// The blur of the window's content under the command palette, drawn by the
// content's layer. The view makes its component with the first blur, which
// most runs never ask for. The layer puts its effect beside the content, in
// the view, whose radius it follows. While the radius moves the blur is drawn
// each frame; at its full radius it is drawn once into a texture that the
// frames then show, so a keystroke in the palette costs one copy of the
// window, not the blur's two passes over it. What changes behind the palette
// meanwhile shows when it closes.
Item {
    id: root

    // Handed over by the layer that draws this effect.
    property var source
    readonly property MainWindowView view: parent as MainWindowView
    readonly property real radius: root.view?.blurRadius ?? 0
    readonly property bool transparentBorder: false
    readonly property bool still: root.view !== null && root.view.blurredForPalette && root.radius >= root.view.paletteBlurRadius

    objectName: "contentBlur"

    onStillChanged: if (root.still) stillTexture.scheduleUpdate()
    // A window resized meanwhile is drawn again at its new size.
    onWidthChanged: if (root.still) stillTexture.scheduleUpdate()
    onHeightChanged: if (root.still) stillTexture.scheduleUpdate()

    BlurEffect {
        id: blur
        anchors.fill: parent
        source: root.source
        radius: root.radius
        transparentBorder: root.transparentBorder
    }
    ShaderEffectSource {
        id: stillTexture
        objectName: "contentBlurStill"
        anchors.fill: parent
        sourceItem: root.still ? blur : null
        hideSource: root.still
        visible: root.still
        live: false
    }
}
