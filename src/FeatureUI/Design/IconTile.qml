pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming

// A symbol in a palette hue on a square filled with the same hue at the
// palette's fill opacity. `size` left null takes the theme's row height.
// Decorative: hidden from assistive technologies.
Item {
    id: root

    property string symbol
    property string hue
    property var size: null

    readonly property real side: (size === null || size === undefined) ? Theme.metrics.rowHeight : size
    readonly property color hueColor: Theme.palette.color(hue)

    implicitWidth: side
    implicitHeight: side
    Accessible.ignored: true

    Rectangle {
        objectName: "iconTileFill"
        anchors.centerIn: parent
        width: root.side
        height: root.side
        radius: root.side * 0.3
        color: Qt.rgba(root.hueColor.r, root.hueColor.g, root.hueColor.b, Theme.palette.fillOpacity)
    }
    Symbol {
        objectName: "iconTileSymbol"
        anchors.centerIn: parent
        name: root.symbol
        pointSize: root.side * 0.45
        color: root.hueColor
    }
}
