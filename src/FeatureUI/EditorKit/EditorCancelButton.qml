import QtQuick
import Vantle.Design
import Vantle.EditorKit
import Vantle.Theming

// The action row's "Cancel": a 48-point neutral capsule.
PlainHandButton {
    id: root

    readonly property var look: EditorLooks.look(EditorLooks.CancelButton, 0, "transparent", Theme.colors, Theme.isDark, Theme.metrics.borderWidth)

    Accessible.name: label.text
    containmentMask: ShapeMask {
        shape: ShapeMask.Capsule
        width: root.width
        height: root.height
    }

    contentItem: Rectangle { // qmllint disable deferred-property-id
        implicitWidth: label.implicitWidth + 2 * Theme.metrics.space(5)
        implicitHeight: 48
        radius: height / 2
        color: root.look.fill
        border.color: root.look.border
        border.width: root.look.borderWidth

        Text {
            id: label
            anchors.centerIn: parent
            text: qsTr("Cancel")
            textFormat: Text.PlainText
            color: root.look.foreground
            font: Fonts.weighted(Theme.typography.body, Font.DemiBold)
        }
    }
}
