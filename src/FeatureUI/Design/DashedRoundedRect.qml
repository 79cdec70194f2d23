import QtQuick
import QtQuick.Shapes

// The outline of a rounded rectangle drawn inside its bounds (inset by half
// the line width), dashed `dash[0]` points on and `dash[1]` off, or solid
// when `dash` is empty; butt caps, mitred joins. Takes no input.
Item {
    id: root

    property real radius: 0
    property color strokeColor: "black"
    property real strokeWidth: 1
    // Points drawn, points left out; empty: a solid line.
    property var dash: [4, 3]

    readonly property real inset: strokeWidth / 2
    readonly property real r: Math.max(0, Math.min(radius - inset, (width - strokeWidth) / 2, (height - strokeWidth) / 2))

    Shape {
        anchors.fill: parent
        layer.enabled: true
        layer.samples: 4
        visible: root.width > root.strokeWidth && root.height > root.strokeWidth

        ShapePath {
            strokeColor: root.strokeColor
            strokeWidth: root.strokeWidth
            fillColor: "transparent"
            capStyle: ShapePath.FlatCap
            joinStyle: ShapePath.MiterJoin
            miterLimit: 10
            strokeStyle: root.dash && root.dash.length >= 2 ? ShapePath.DashLine : ShapePath.SolidLine
            // The pattern is counted in line widths.
            dashPattern: root.dash && root.dash.length >= 2 ? [root.dash[0] / root.strokeWidth, root.dash[1] / root.strokeWidth] : [1, 0]
            dashOffset: 0
            startX: root.inset + root.r
            startY: root.inset

            PathLine { x: root.width - root.inset - root.r; y: root.inset }
            PathArc { x: root.width - root.inset; y: root.inset + root.r; radiusX: root.r; radiusY: root.r }
            PathLine { x: root.width - root.inset; y: root.height - root.inset - root.r }
            PathArc { x: root.width - root.inset - root.r; y: root.height - root.inset; radiusX: root.r; radiusY: root.r }
            PathLine { x: root.inset + root.r; y: root.height - root.inset }
            PathArc { x: root.inset; y: root.height - root.inset - root.r; radiusX: root.r; radiusY: root.r }
            PathLine { x: root.inset; y: root.inset + root.r }
            PathArc { x: root.inset + root.r; y: root.inset; radiusX: root.r; radiusY: root.r }
        }
    }
}
