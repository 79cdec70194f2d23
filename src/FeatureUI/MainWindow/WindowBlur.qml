import QtQuick
import Vantle.MainWindow
import Vantle.Design

// The blur of the window's content under the command palette, drawn by the
// content's layer. The view makes its component with the first blur, which
// most runs never ask for. The layer puts its effect beside the content, in
// the view, whose radius it follows. While the radius moves the blur is drawn
// each frame over the view's backdrop, under the palette's own dim. At its
// full radius it is drawn once, with the backdrop under it and the palette's
// dim over it, into one opaque image that the frames then show in place of
// all three: a keystroke in the palette costs one copy of the window and the
// card, not the blur's two passes, the backdrop and a window-sized dim. What
// changes behind the palette meanwhile shows when it closes.
Item {
    id: root

    // Handed over by the layer that draws this effect.
    property var source
    readonly property MainWindowView view: parent as MainWindowView
    readonly property real radius: root.view?.blurRadius ?? 0
    readonly property bool transparentBorder: false
    readonly property bool still: root.view?.blurStill ?? false

    objectName: "contentBlur"

    onStillChanged: if (root.still) stillTexture.scheduleUpdate()
    // A window resized meanwhile is drawn again at its new size.
    onWidthChanged: if (root.still) stillTexture.scheduleUpdate()
    onHeightChanged: if (root.still) stillTexture.scheduleUpdate()

    Item {
        id: scene
        anchors.fill: parent

        // The view's backdrop, which it leaves out while the image holds it.
        CanvasBackground {
            anchors.fill: parent
            visible: root.still
        }
        BlurEffect {
            anchors.fill: parent
            source: root.source
            radius: root.radius
            transparentBorder: root.transparentBorder
        }
        Rectangle {
            objectName: "contentBlurDim"
            anchors.fill: parent
            visible: root.still
            color: root.view?.paletteDim ?? "transparent"
        }
    }
    ShaderEffectSource {
        id: stillTexture
        objectName: "contentBlurStill"
        anchors.fill: parent
        sourceItem: root.still ? scene : null
        hideSource: root.still
        visible: root.still
        live: false
        // Copied pixel for pixel.
        smooth: false
    }
}
