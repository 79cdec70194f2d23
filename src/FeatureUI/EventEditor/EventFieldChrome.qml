pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantle.Design
import Vantle.EventEditor
import Vantle.Theming

// Makes its content an editor field: a rounded box exactly 40 points high,
// as wide as it is given, the content at its leading edge; the host's focus
// flag turns the border to the accent. No hover and no animation of its own.
Item {
    id: root

    property bool isFocused: false
    default property alias content: holder.data

    readonly property real horizontalPadding: Theme.metrics.space(3)
    readonly property var look: EventEditorLooks.look(EventEditorLooks.FieldChrome, root.isFocused ? EventEditorLooks.Focused : 0,
        "transparent", Theme.colors, Theme.isDark, Theme.metrics.borderWidth)
    readonly property Item shown: holder.children.length > 0 ? holder.children[0] : null

    implicitWidth: (shown ? shown.implicitWidth : 0) + 2 * horizontalPadding
    implicitHeight: 40
    height: 40
    Layout.fillWidth: true
    Layout.preferredHeight: 40
    containmentMask: ShapeMask {
        shape: ShapeMask.RoundedRectangle
        width: root.width
        height: root.height
        radius: 12
    }

    Rectangle {
        objectName: "chromeFill"
        anchors.fill: parent
        radius: 12
        color: root.look.fill
        border.color: root.look.border
        border.width: root.look.borderWidth
    }
    Item {
        id: holder
        x: root.horizontalPadding
        width: root.width - 2 * root.horizontalPadding
        height: root.height
    }
}
