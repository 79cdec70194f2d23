import QtQuick
import Vantle.EditorKit
import Vantle.Theming

// The filled, bordered backdrop of an editor text field, inset space(2):
// the border becomes a 2-point accent ring while the field has focus, at
// once (the caller animates if it wants).
Item {
    id: root

    property bool isFocused: false
    default property alias content: holder.data

    readonly property var look: EditorLooks.look(EditorLooks.FieldBackground, root.isFocused ? EditorLooks.Focused : 0, "transparent", Theme.colors,
        Theme.isDark, Theme.metrics.borderWidth)

    implicitWidth: holder.implicitWidth + 2 * Theme.metrics.space(2)
    implicitHeight: holder.implicitHeight + 2 * Theme.metrics.space(2)

    Rectangle {
        objectName: "fieldFrame"
        anchors.fill: parent
        radius: Theme.metrics.cornerRadiusSmall
        color: root.look.fill
        border.color: root.look.border
        border.width: root.look.borderWidth
    }
    Item {
        id: holder
        anchors.fill: parent
        anchors.margins: Theme.metrics.space(2)
        implicitWidth: children.length > 0 ? children[0].implicitWidth : 0
        implicitHeight: children.length > 0 ? children[0].implicitHeight : 0
    }
}
