import QtQuick

// A layer effect that draws its source over a blurred copy of the source's
// shape in `color`, moved by the offsets. One pass over the layer's texture,
// with no texture between passes: a change of the source shows in the frame
// that draws it, not one frame later, and costs that one frame only.
Item {
    id: root

    // Handed over by the layer this effect draws (the layer sizes this item
    // as its source).
    property var source
    property color color: Qt.rgba(0, 0, 0, 0.5)
    property real radius: 4
    property real horizontalOffset: 0
    property real verticalOffset: 0

    ShaderEffect {
        id: effect

        // The quad reaches past the source by the blur and the offsets.
        readonly property real reach: Math.ceil(Math.max(0, root.radius)) + Math.max(Math.abs(root.horizontalOffset), Math.abs(root.verticalOffset))
        readonly property real sourceWidth: Math.max(1, root.width)
        readonly property real sourceHeight: Math.max(1, root.height)
        // A Gaussian over the whole radius: three deviations reach it,
        // covered by the shader's four taps each side.
        readonly property real deviationPoints: (root.radius + 1) / 3.3333
        readonly property real spacing: Math.max(0.5, effect.deviationPoints * 0.75)

        property var source: root.source
        property vector2d tapStep: Qt.vector2d(effect.spacing / effect.sourceWidth, effect.spacing / effect.sourceHeight)
        property vector4d frame: Qt.vector4d(effect.width / effect.sourceWidth, effect.height / effect.sourceHeight,
            -effect.reach / effect.sourceWidth, -effect.reach / effect.sourceHeight)
        property vector2d offset: Qt.vector2d(root.horizontalOffset / effect.sourceWidth, root.verticalOffset / effect.sourceHeight)
        property real deviation: effect.deviationPoints / effect.spacing
        property color tint: root.color

        x: -effect.reach
        y: -effect.reach
        width: effect.sourceWidth + 2 * effect.reach
        height: effect.sourceHeight + 2 * effect.reach
        fragmentShader: "qrc:/Vantle/Design/shaders/shadow.frag.qsb"
    }
}
