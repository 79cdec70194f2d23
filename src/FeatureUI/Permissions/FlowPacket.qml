import QtQuick
import Vantle.Design

// A packet of the data-flow diagram: a white symbol on a rounded square.
// Decorative: hidden from assistive technologies.
Rectangle {
    id: root

    property string symbol
    property color fill: "gray"
    property real side: 18

    implicitWidth: side
    implicitHeight: side
    radius: 0.32 * side
    color: root.fill
    Accessible.ignored: true

    Symbol {
        anchors.centerIn: parent
        name: root.symbol
        pointSize: 0.46 * root.side
        color: "white"
    }
}
