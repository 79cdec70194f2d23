pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantle.Design
import Vantle.EventEditor
import Vantle.Theming

// One capsule of the Show As choice, tinted with a palette hue (grey for a
// hue the palette lacks) and marked by a symbol; a press runs the host's
// action, which decides what the choice means.
PlainHandButton {
    id: root

    property string title
    property string hue
    property string symbol
    property bool isSelected: false

    readonly property color hueColor: Theme.palette.color(root.hue)
    readonly property var look: EventEditorLooks.look(EventEditorLooks.ShowAs,
        (root.isSelected ? EventEditorLooks.Selected : 0) | (root.hovered ? EventEditorLooks.Hovered : 0), root.hueColor, Theme.colors,
        Theme.isDark, Theme.metrics.borderWidth)

    hoverEnabled: true
    Layout.fillWidth: true
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Show as %1").arg(root.title)
    Accessible.selectable: true
    Accessible.selected: root.isSelected
    containmentMask: ShapeMask {
        shape: ShapeMask.Capsule
        width: root.width
        height: root.height
    }

    contentItem: Item { // qmllint disable deferred-property-id
        // From the parts' own sizes: the row's width follows the button's.
        implicitWidth: mark.implicitWidth + Theme.metrics.space(2) + titleText.implicitWidth + 2 * Theme.metrics.space(3)
        implicitHeight: 42
        Rectangle {
            objectName: "showAsFill"
            anchors.fill: parent
            radius: height / 2
            color: root.look.fill
            border.color: root.look.border
            border.width: root.look.borderWidth
        }
        Row {
            id: row
            x: Theme.metrics.space(3)
            width: parent.width - 2 * Theme.metrics.space(3)
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.metrics.space(2)
            Symbol {
                id: mark
                anchors.verticalCenter: parent.verticalCenter
                name: root.symbol
                pointSize: 15
                color: root.hueColor
            }
            Text {
                id: titleText
                objectName: "showAsTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, row.width - mark.width - row.spacing)
                text: root.title
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                font: Fonts.weighted(Theme.typography.callout, root.isSelected ? Font.DemiBold : Font.Medium)
                color: root.look.foreground
            }
        }
    }
}
