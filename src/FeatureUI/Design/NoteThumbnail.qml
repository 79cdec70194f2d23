pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design

// The square tile at the leading edge of a note's row: the note's preview
// image when it has one that loads, else a grey padlock for a locked note,
// else the glyph its title suggests ("note.text" in yellow when none). The
// image loads off the GUI thread; the tile shows its fallback until then.
Item {
    id: root

    property string title
    property bool isLocked: false
    property url thumbnailURL
    property real size: 36

    readonly property var glyph: root.isLocked ? ({ symbol: "lock.fill", hue: "gray" }) : CategoryGlyph.glyphFor(root.title, "note.text", "yellow")
    // What the tile shows: "image", "lock" or "glyph".
    readonly property string shows: preview.ready ? "image" : (root.isLocked ? "lock" : "glyph")

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    NoteThumbnailImage {
        id: preview
        objectName: "thumbnailImage"
        anchors.centerIn: parent
        width: root.size
        height: root.size
        source: root.thumbnailURL
        visible: ready
    }
    IconTile {
        objectName: "thumbnailTile"
        anchors.centerIn: parent
        visible: !preview.ready
        size: root.size
        symbol: String(root.glyph.symbol)
        hue: String(root.glyph.hue)
    }
}
