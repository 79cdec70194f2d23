import QtQuick
import QtQuick.Shapes

// The mark embossed on the card's back: a half dome on a band, crossed by
// three ribs, in thin strokes of one colour (the caller sets the opacity).
Shape {
    id: root

    property color color: "white"

    readonly property real mx: 0.32 * width
    readonly property real my: 0.16 * height
    readonly property real mw: 0.36 * width
    readonly property real mh: 0.5 * height
    readonly property real base: my + mh
    readonly property real band: 0.22 * mh
    readonly property real mid: mx + mw / 2

    Accessible.ignored: true

    ShapePath {
        strokeColor: root.color
        strokeWidth: 1.5
        fillColor: "transparent"
        startX: root.mx
        startY: root.base
        PathArc { x: root.mx + root.mw; y: root.base; radiusX: root.mw / 2; radiusY: root.mw / 2 }
        PathLine { x: root.mx + root.mw; y: root.base + root.band }
        PathLine { x: root.mx; y: root.base + root.band }
        PathLine { x: root.mx; y: root.base }
    }
    ShapePath {
        strokeColor: root.color
        strokeWidth: 1
        fillColor: "transparent"
        startX: root.mid - 0.22 * root.mw
        startY: root.base - 0.1 * root.mh
        PathLine { x: root.mid - 0.22 * root.mw; y: root.base + 0.12 * root.mh }
        PathMove { x: root.mid; y: root.base - 0.1 * root.mh }
        PathLine { x: root.mid; y: root.base + 0.12 * root.mh }
        PathMove { x: root.mid + 0.22 * root.mw; y: root.base - 0.1 * root.mh }
        PathLine { x: root.mid + 0.22 * root.mw; y: root.base + 0.12 * root.mh }
    }
}
