pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Theming
import Vantle.Design

// One cell of the icon picker: the glyph at 15 points in a square; the
// selected cell on the soft accent fill with an accent border (also under the
// pointer), another under the pointer on the muted fill. The tooltip and the
// accessible name are the symbol's words or the emoji itself.
PlainHandButton {
    id: root

    property string kind: "symbol"
    property string iconText
    property string hue
    property real side: 32
    property bool isSelected: false

    readonly property string label: kind === "symbol" ? iconText.split(".").join(" ") : iconText

    implicitWidth: side
    hoverEnabled: true
    implicitHeight: side
    Accessible.name: label
    Accessible.selected: isSelected
    ToolTip.visible: hovered && label.length > 0
    ToolTip.text: label
    ToolTip.delay: 600

    contentItem: Item {
        Rectangle {
            objectName: "iconCellFill"
            anchors.fill: parent
            radius: Theme.metrics.cornerRadiusSmall
            visible: root.isSelected || root.hovered
            color: root.isSelected ? Theme.colors.accentSoft : Theme.colors.surfaceMuted
        }
        ListIconView {
            anchors.centerIn: parent
            kind: root.kind
            text: root.iconText
            hue: root.hue
            size: 15
        }
        Rectangle {
            objectName: "iconCellBorder"
            anchors.fill: parent
            radius: Theme.metrics.cornerRadiusSmall
            visible: root.isSelected
            color: "transparent"
            border.color: Theme.colors.accent
            border.width: 1.5
        }
    }
}
