pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes

// Spotify's mark drawn in code: a green disc with three black arches, the
// widest on top, every length a fraction of `size`.
Item {
    id: root

    property real size: 30

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Qt.rgba(0.11, 0.725, 0.329, 1)
    }

    Repeater {
        model: 3
        delegate: Shape {
            id: arch
            required property int index
            // Arch i: (0.66 - 0.1 i) wide, its frame's bottom edge at
            // 0.37 + 0.27 i of the mark (the stack of 0.82 sits centred).
            readonly property real radius: (0.66 - 0.1 * index) * root.size / 2
            readonly property real centreY: (0.37 + 0.27 * index) * root.size
            anchors.fill: parent
            ShapePath {
                strokeColor: "black"
                strokeWidth: 0.07 * root.size
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.MiterJoin
                PathAngleArc {
                    centerX: root.size / 2
                    centerY: arch.centreY
                    radiusX: arch.radius
                    radiusY: arch.radius
                    startAngle: 200
                    sweepAngle: 140
                }
            }
        }
    }
}
