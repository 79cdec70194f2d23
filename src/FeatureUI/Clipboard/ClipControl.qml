pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.Theming

// A 26-point round symbol button of a clip; hidden ones stay in the layout,
// transparent and click-through.
PlainHandButton {
    id: control

    property bool shown: true
    property string symbol
    property string help
    property color tint: Theme.colors.textTertiary
    property color fill: "transparent"
    property color hoverTint: tint
    property color hoverFill: fill

    opacity: shown ? 1 : 0
    enabled: shown
    // Its clip reads `hovered` to stay hovered while the pointer is on it.
    hoverEnabled: true
    padding: 0
    implicitWidth: 26
    implicitHeight: 26
    ToolTip.visible: hovered && help.length > 0
    ToolTip.delay: 600
    ToolTip.text: help
    containmentMask: ShapeMask {
        shape: ShapeMask.Circle
        width: control.width
        height: control.height
    }
    Behavior on opacity {
        enabled: Transaction.active
        NumberAnimation {
            duration: Transaction.duration
            easing: Transaction.easing
        }
    }
    background: null
    contentItem: Item {
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: control.hovered ? control.hoverFill : control.fill
        }
        Symbol {
            anchors.centerIn: parent
            name: control.symbol
            pointSize: 13
            color: control.hovered ? control.hoverTint : control.tint
            animatesReplace: true
        }
    }
}
