pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.EventEditor
import Vantle.Theming

// The duration menu's label: its title and a chevron on a 32-point capsule
// with a soft shadow. The title is never shrunk.
Item {
    id: root

    property string title

    readonly property var look: EventEditorLooks.look(EventEditorLooks.DurationPill, 0, "transparent", Theme.colors, Theme.isDark,
        Theme.metrics.borderWidth)

    implicitWidth: row.implicitWidth + 2 * Theme.metrics.space(3)
    implicitHeight: 32

    ShadowRect {
        anchors.fill: parent
        shape: ShadowRect.Capsule
        blur: 6
        offsetY: 2
        color: root.look.shadow
    }
    Rectangle {
        objectName: "pillFill"
        anchors.fill: parent
        radius: height / 2
        color: root.look.fill
        border.color: root.look.border
        border.width: root.look.borderWidth
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.metrics.space(2)
        Text {
            objectName: "pillTitle"
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            textFormat: Text.PlainText
            font: Fonts.weighted(Theme.typography.callout, Font.DemiBold)
            color: root.look.foreground
        }
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron.down"
            pointSize: Theme.typography.caption.pixelSize
            color: Theme.colors.textSecondary
        }
    }
}
