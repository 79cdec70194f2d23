pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes

// YouTube Music's mark drawn in code: a red disc, a white ring and a white
// play triangle, every length a fraction of `size`.
Item {
    id: root

    property real size: 30

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Qt.rgba(1.0, 0.0, 0.078, 1)
    }
    Rectangle {
        objectName: "youTubeMusicRing"
        // The ring's centre line is the circle inset 0.14 from every side.
        readonly property real lineWidth: 0.09 * root.size
        x: 0.14 * root.size - lineWidth / 2
        y: x
        width: 0.72 * root.size + lineWidth
        height: width
        radius: width / 2
        color: "transparent"
        border.color: "white"
        border.width: lineWidth
    }
    Shape {
        id: triangle
        readonly property real edge: 0.26 * root.size
        x: (root.size - edge) / 2 + 0.02 * root.size
        y: (root.size - edge) / 2
        width: edge
        height: edge
        ShapePath {
            fillColor: "white"
            strokeColor: "transparent"
            startX: 0
            startY: 0
            PathLine { x: triangle.edge; y: triangle.edge / 2 }
            PathLine { x: 0; y: triangle.edge }
            PathLine { x: 0; y: 0 }
        }
    }
}
