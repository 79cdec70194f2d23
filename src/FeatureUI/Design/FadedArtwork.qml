import Vantle.Theming
import QtQuick
import Vantle.Design

// The theme's artwork of one slot, cropped as ArtworkImage crops it, with its
// edges faded (see `fadeX`/`fadeY`) and, with `maskRadius` set, cut to the
// rounded rectangle `maskRect`. Worked out once for each size and drawn as a
// plain texture: no layer, no mask texture and no GL program of its own.
FadedImage {
    id: root

    required property string slot
    // The artwork of the scope it lies in (the sidebar's is the dark one).
    readonly property string imageName: ThemeScope.theme.artwork.name(root.slot)
    readonly property bool hasImage: root.ready

    horizontalAlignment: Image.AlignHCenter
    verticalAlignment: Image.AlignVCenter
    source: root.imageName === "" ? "" : "image://artwork/" + root.imageName
    visible: root.ready
}
