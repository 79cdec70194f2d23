import QtQuick
import Vantle.Design
import Vantle.EditorKit
import Vantle.Theming

// The action row's save button: a check mark and the host's title on the
// accent; faint and inert while disabled. The host attaches its shortcut.
PlainHandButton {
    id: root

    property string title
    property bool isEnabled: true

    readonly property var look: EditorLooks.look(EditorLooks.SaveButton, root.isEnabled ? 0 : EditorLooks.Disabled, "transparent", Theme.colors,
        Theme.isDark, Theme.metrics.borderWidth)

    enabled: root.isEnabled
    Accessible.name: root.title
    containmentMask: ShapeMask {
        shape: ShapeMask.Capsule
        width: root.width
        height: root.height
    }

    contentItem: Item { // qmllint disable deferred-property-id
        implicitWidth: row.implicitWidth + 2 * Theme.metrics.space(5)
        implicitHeight: 48

        ShadowRect {
            anchors.fill: parent
            shape: ShadowRect.Capsule
            blur: 8
            offsetY: 3
            color: root.look.shadow
            visible: root.isEnabled
        }
        Rectangle {
            objectName: "saveFill"
            anchors.fill: parent
            radius: height / 2
            color: root.look.fill
        }
        Row {
            id: row
            anchors.centerIn: parent
            spacing: Theme.metrics.space(2)
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "checkmark"
                pointSize: Theme.typography.body.pixelSize
                color: root.look.foreground
            }
            Text {
                objectName: "saveTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: root.title
                textFormat: Text.PlainText
                color: root.look.foreground
                font: Fonts.weighted(Theme.typography.body, Font.DemiBold)
            }
        }
    }
}
