pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantle.Design
import Vantle.EditorKit
import Vantle.Theming

// Makes its content a capsule pill: selected, hovered, tinted and neutral
// looks from the editor looks table. Hover is the caller's input, so a menu
// label and a button share one chrome. Content sits at the leading edge;
// with `fullWidth` the pill takes the row's width.
Item {
    id: root

    // A clear tint (the default) means a neutral pill.
    property color tint: "transparent"
    property bool isSelected: false
    property bool isHovered: false
    property bool fullWidth: false
    default property alias content: holder.data

    readonly property real horizontalPadding: Theme.metrics.space(3) + 2
    readonly property var look: EditorLooks.look(EditorLooks.Pill, (root.isSelected ? EditorLooks.Selected : 0) | (root.isHovered ? EditorLooks.Hovered : 0),
        root.tint, Theme.colors, Theme.isDark, Theme.metrics.borderWidth)
    readonly property color foreground: root.look.foreground

    implicitWidth: holder.implicitWidth + 2 * horizontalPadding
    implicitHeight: Math.max(36, holder.implicitHeight)
    Layout.fillWidth: root.fullWidth

    ShadowRect {
        anchors.fill: parent
        shape: ShadowRect.Capsule
        blur: 8
        color: root.look.shadow
        visible: root.isSelected
    }
    Rectangle {
        objectName: "pillFill"
        anchors.fill: parent
        radius: height / 2
        color: root.look.fill
        border.color: root.look.border
        border.width: root.look.borderWidth
        Behavior on color {
            enabled: Transaction.active
            ColorAnimation { duration: Transaction.duration; easing: Transaction.easing }
        }
    }
    Item {
        id: holder
        x: root.horizontalPadding
        width: root.width - 2 * root.horizontalPadding
        height: root.height
        implicitWidth: children.length > 0 ? children[0].implicitWidth : 0
        implicitHeight: children.length > 0 ? children[0].implicitHeight : 0
    }
}
