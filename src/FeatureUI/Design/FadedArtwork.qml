import QtQuick
import Vantle.Theming

// The theme's artwork of one slot, cropped as ArtworkImage crops it, with its
// edges faded (see `fadeX`/`fadeY`). It is drawn straight from the image's
// texture in one pass: no layer and no mask texture, so a frame elsewhere in
// the window does not draw it twice and it holds no window-sized buffer.
ShaderEffect {
    id: root

    required property string slot
    property alias horizontalAlignment: artwork.horizontalAlignment
    property alias verticalAlignment: artwork.verticalAlignment
    // Across (fadeX) and down (fadeY), as fractions of the item: the
    // opacity rises from 0 at x to 1 at y and falls back to 0 from z to w.
    // A stop pair that is equal leaves that side unfaded.
    property vector4d fadeX: Qt.vector4d(0, 0, 1, 1)
    property vector4d fadeY: Qt.vector4d(0, 0, 1, 1)

    readonly property Image source: artwork.image
    // The item's place in the image's texture: the image is painted to
    // cover the item, aligned as asked, and the rest is cut off.
    readonly property vector4d crop: {
        const natural = artwork.image.sourceSize;
        const scale = natural.width > 0 && natural.height > 0 ? Math.max(root.width / natural.width, root.height / natural.height) : 1;
        const painted = Qt.size(Math.max(1, natural.width * scale), Math.max(1, natural.height * scale));
        const left = root.horizontalAlignment === Image.AlignLeft ? 0
            : root.horizontalAlignment === Image.AlignRight ? painted.width - root.width : (painted.width - root.width) / 2;
        const top = root.verticalAlignment === Image.AlignTop ? 0
            : root.verticalAlignment === Image.AlignBottom ? painted.height - root.height : (painted.height - root.height) / 2;
        return Qt.vector4d(left / painted.width, top / painted.height, root.width / painted.width, root.height / painted.height);
    }

    visible: artwork.hasImage
    fragmentShader: "qrc:/Vantle/Design/shaders/fade.frag.qsb"
    Accessible.ignored: true

    ArtworkImage {
        id: artwork
        anchors.fill: parent
        slot: root.slot
        // Its texture is drawn by the effect, not by the image itself.
        visible: false
    }
}
