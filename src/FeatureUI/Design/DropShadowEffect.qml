import QtQuick

// A layer effect that draws its source over a blurred copy of the source's
// shape in `color`, moved by the offsets.
Item {
    id: root

    // Handed over by the layer this effect draws.
    property var source
    property color color: Qt.rgba(0, 0, 0, 0.5)
    property real radius: 4
    property real horizontalOffset: 0
    property real verticalOffset: 0

    BlurEffect {
        x: root.horizontalOffset
        y: root.verticalOffset
        width: root.width
        height: root.height
        source: root.source
        radius: root.radius
        transparentBorder: true
        color: root.color
        // A Gaussian over the whole radius: three deviations reach it.
        deviation: (root.radius + 1) / 3.3333
    }
    ShaderEffect {
        // The default shader draws `source` as it is.
        property var source: root.source
        anchors.fill: parent
    }
}
