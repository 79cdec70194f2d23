import QtQuick

// A layer effect that keeps its source where `maskSource` is opaque and
// fades it where the mask is translucent. The mask item, of the source's
// size, is drawn into a texture of its own and not on screen.
ShaderEffect {
    id: root

    // Handed over by the layer this effect draws.
    property var source
    property Item maskSource
    readonly property Item maskTexture: maskTextureSource

    fragmentShader: "qrc:/Vantle/Design/shaders/mask.frag.qsb"

    ShaderEffectSource {
        id: maskTextureSource
        sourceItem: root.maskSource
        hideSource: true
        visible: false
        smooth: true
    }
}
