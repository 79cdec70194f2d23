pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Theming

// The theme's artwork of one slot ("sidebar", "hero", "scenery" or
// "brandMark"), filling the item and cropped to it by the alignment. Without a
// name (illustrations off) or an image it is hidden and takes no space.
Item {
    id: root

    required property string slot
    property int horizontalAlignment: Image.AlignHCenter
    property int verticalAlignment: Image.AlignVCenter
    // The artwork of the scope it lies in (the sidebar's is the dark one).
    readonly property string imageName: ThemeScope.theme.artwork.name(root.slot)
    readonly property bool hasImage: imageName !== "" && image.status === Image.Ready
    // For an effect that draws the image's texture itself (FadedArtwork).
    readonly property alias image: image

    visible: hasImage
    clip: true
    Accessible.ignored: true

    Image {
        id: image
        objectName: "artworkImage"
        anchors.fill: parent
        source: root.imageName === "" ? "" : "image://artwork/" + root.imageName
        // Not cached by URL: an image added to the folder later shows on the next load.
        cache: false
        fillMode: Image.PreserveAspectCrop
        horizontalAlignment: root.horizontalAlignment
        verticalAlignment: root.verticalAlignment
        smooth: true
        mipmap: true
    }
}
