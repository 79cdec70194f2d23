pragma ComponentBehavior: Bound
import QtQuick

// The glass backing of small floating controls: the window colour,
// translucent, in a capsule or circle behind the content, and a 0.5-point
// hairline of the text colour at 8 % over it. It reads no theme, clips
// nothing and adds no hit shape; `interactive` looks the same. Sized by its
// first child's implicit size. The glass itself is the fill, and the
// content its children, under the hairline: no item of its own besides.
Rectangle {
    id: root

    enum Shape { Capsule, Circle }

    property int shape: VantleGlass.Capsule
    property bool interactive: false
    // The hairline follows the foreground where the glass is placed.
    property color foreground: system.windowText

    readonly property real cornerRadius: Math.min(width, height) / 2
    // The first child given to the glass (its own hairline comes first).
    readonly property Item firstChild: children.length > 1 ? children[1] : null

    implicitWidth: firstChild ? firstChild.implicitWidth : 0
    implicitHeight: firstChild ? firstChild.implicitHeight : 0
    radius: root.cornerRadius
    color: Qt.rgba(system.window.r, system.window.g, system.window.b, 0.72)

    SystemPalette {
        id: system
        colorGroup: SystemPalette.Active
    }

    // Centred on the outline: half of the hairline lies outside the frame.
    // Above every child given to the glass.
    Rectangle {
        objectName: "glassHairline"
        z: 1
        anchors.fill: parent
        anchors.margins: -0.25
        radius: root.cornerRadius + 0.25
        color: "transparent"
        border.width: 0.5
        border.color: Qt.rgba(root.foreground.r, root.foreground.g, root.foreground.b, 0.08)
    }
}
