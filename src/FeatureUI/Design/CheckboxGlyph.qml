import QtQuick
import Vantle.Design
import Vantle.Theming

// The tick box's drawing, the one look of ThemedCheckbox and LightCheckbox:
// the ring in the theme's checkbox style (tinted, or green and filled when
// on) and the white tick. Draws only.
Item {
    id: root

    property bool isOn: false
    property var tint: null

    readonly property real side: Theme.metrics.iconSize * 1.2
    readonly property string style: Theme.icons.checkboxStyle
    readonly property real cornerRadius: style === "circle" ? side * 0.5 : (style === "square" ? 3 : side * 0.3)
    readonly property color ringColor: isOn ? Theme.colors.success : ((tint === null || tint === undefined) ? Theme.colors.textTertiary : tint)

    implicitWidth: root.side
    implicitHeight: root.side

    Rectangle {
        objectName: "checkboxBox"
        anchors.fill: parent
        radius: root.cornerRadius
        color: root.isOn ? Theme.colors.success : "transparent"
        border.width: 1.5
        border.color: root.ringColor
    }
    Symbol {
        objectName: "checkboxMark"
        anchors.centerIn: parent
        visible: root.isOn
        name: "checkmark"
        pointSize: root.side * 0.55
        color: "white"
    }
}
