import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.EditorKit
import Vantle.Theming

// A 38-point round icon button of the sheet headers; tinted or neutral.
// Only the circle takes clicks.
PlainHandButton {
    id: root

    property string systemImage
    property color tint: "transparent"
    property string accessibilityLabel
    property string help

    readonly property var look: EditorLooks.look(EditorLooks.CircleButton, 0, root.tint, Theme.colors, Theme.isDark, Theme.metrics.borderWidth)

    Accessible.name: root.accessibilityLabel
    ToolTip.visible: root.hovered
    ToolTip.text: root.help.length > 0 ? root.help : root.accessibilityLabel
    ToolTip.delay: 600
    containmentMask: ShapeMask {
        shape: ShapeMask.Circle
        width: root.width
        height: root.height
    }

    contentItem: Rectangle {
        implicitWidth: 38
        implicitHeight: 38
        radius: 19
        color: root.look.fill
        border.color: root.look.border
        border.width: root.look.borderWidth

        Symbol {
            anchors.centerIn: parent
            name: root.systemImage
            pointSize: Theme.typography.body.pixelSize
            color: root.look.foreground
        }
    }
}
