pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.EventEditor
import Vantle.Theming

// The square symbol tile at the head of the event editor: the symbol in the
// tint on a rounded square of the tint, faint in light, stronger in dark.
// Decorative: hidden from assistive technologies.
Item {
    id: root

    property string systemImage: "calendar"
    property color tint: Theme.colors.accent

    readonly property var look: EventEditorLooks.look(EventEditorLooks.HeaderTile, 0, root.tint, Theme.colors, Theme.isDark,
        Theme.metrics.borderWidth)

    implicitWidth: 58
    implicitHeight: 58
    Accessible.ignored: true

    Rectangle {
        objectName: "tileFill"
        anchors.fill: parent
        radius: 16
        color: root.look.fill
    }
    Symbol {
        objectName: "tileSymbol"
        anchors.centerIn: parent
        name: root.systemImage
        pointSize: 26
        color: root.look.foreground
    }
    Rectangle {
        objectName: "tileBorder"
        anchors.fill: parent
        radius: 16
        color: "transparent"
        border.color: root.look.border
        border.width: root.look.borderWidth
    }
}
