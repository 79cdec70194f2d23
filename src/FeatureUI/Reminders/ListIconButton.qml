pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Theming
import Vantle.Design

// A list's icon as a square button: the glyph centred, a muted rounded fill
// fading in (0.12 s) while the pointer is over it. The whole square takes
// the click. Tooltips and labels are the users' to add.
PlainHandButton {
    id: root

    property string kind: "symbol"
    property string iconText
    property string hue
    property real size: 15
    property real side: 28

    implicitWidth: side
    hoverEnabled: true
    implicitHeight: side

    contentItem: Item {
        Rectangle {
            objectName: "listIconButtonFill"
            anchors.fill: parent
            radius: Theme.metrics.cornerRadiusSmall
            color: Theme.colors.surfaceMuted
            opacity: root.hovered ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 120; easing.type: Easing.OutCubic } }
        }
        ListIconView {
            anchors.centerIn: parent
            kind: root.kind
            text: root.iconText
            hue: root.hue
            size: root.size
        }
    }
}
