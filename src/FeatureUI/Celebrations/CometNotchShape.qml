import QtQuick
import QtQuick.Shapes

// The notch's silhouette at this item's size: square top corners, the
// bottom ones rounded by 0.45 of its height; filled, or outlined.
Shape {
    id: root

    property color fillColor: "transparent"
    property color strokeColor: "transparent"
    property real strokeWidth: -1
    readonly property real r: Math.min(0.45 * height, width / 2)

    ShapePath {
        strokeWidth: root.strokeWidth
        strokeColor: root.strokeColor
        fillColor: root.fillColor
        startX: 0
        startY: 0
        PathLine { x: root.width; y: 0 }
        PathLine { x: root.width; y: root.height - root.r }
        PathQuad { x: root.width - root.r; y: root.height; controlX: root.width; controlY: root.height }
        PathLine { x: root.r; y: root.height }
        PathQuad { x: 0; y: root.height - root.r; controlX: 0; controlY: root.height }
        PathLine { x: 0; y: 0 }
    }
}
