import QtQuick

// A Gaussian blur of a texture source (a layer's, an image), drawn at this
// item's size: a horizontal pass into a texture, then a vertical pass. The
// passes sample every `radius / 8` points, so a large radius costs what a
// small one does. With `transparentBorder` the blur spreads `radius` past
// the item's edges, else the source's edges repeat. A `color` with alpha
// draws the blurred shape in that colour (a shadow's look).
Item {
    id: root

    // Handed over by a layer that draws this effect.
    property var source
    property real radius: 0
    property bool transparentBorder: false
    property color color: "transparent"
    // Standard deviation in points. The default keeps the soft look the
    // window's blurs had (a sixth of the radius); a shadow spreads wider.
    property real deviation: radius / 6

    readonly property real padding: transparentBorder ? Math.ceil(Math.max(0, radius)) : 0
    readonly property real spacing: Math.max(1, radius / 8)
    readonly property real paddedWidth: width + 2 * padding
    readonly property real paddedHeight: height + 2 * padding

    ShaderEffect {
        id: horizontal
        property var source: root.source
        property vector2d tapStep: Qt.vector2d(root.width > 0 ? root.spacing / root.width : 0, 0)
        property vector4d frame: root.width > 0 && root.height > 0
            ? Qt.vector4d(root.paddedWidth / root.width, root.paddedHeight / root.height, -root.padding / root.width, -root.padding / root.height)
            : Qt.vector4d(1, 1, 0, 0)
        property real deviation: root.deviation / root.spacing
        property real bounded: root.transparentBorder ? 1 : 0
        property color tint: "transparent"

        x: -root.padding
        y: -root.padding
        width: root.paddedWidth
        height: root.paddedHeight
        fragmentShader: "qrc:/Vantle/Design/shaders/blur.frag.qsb"
    }
    ShaderEffectSource {
        id: horizontalTexture
        sourceItem: horizontal
        hideSource: true
        visible: false
        smooth: true
        // The vertical pass reads between the samples anyway: one texel per
        // step. A size of whole reals, which the source takes as pixels.
        textureSize: Qt.size(Math.max(1, Math.ceil(root.paddedWidth / root.spacing)), Math.max(1, Math.ceil(root.paddedHeight / root.spacing))) // qmllint disable type
    }
    ShaderEffect {
        property var source: horizontalTexture
        property vector2d tapStep: Qt.vector2d(0, root.paddedHeight > 0 ? root.spacing / root.paddedHeight : 0)
        property vector4d frame: Qt.vector4d(1, 1, 0, 0)
        property real deviation: root.deviation / root.spacing
        property real bounded: 0
        property color tint: root.color

        x: -root.padding
        y: -root.padding
        width: root.paddedWidth
        height: root.paddedHeight
        fragmentShader: "qrc:/Vantle/Design/shaders/blur.frag.qsb"
    }
}
