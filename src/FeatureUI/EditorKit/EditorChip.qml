pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.EditorKit
import Vantle.Theming

// A capsule toggle for one choice among a few. A click runs `clicked` at
// once and, while micro-animations are on, pulses the chip to 1.08 for
// 0.12 s; each click schedules its own return.
PlainHandButton {
    id: root

    property string title
    property string systemImage
    property color tint: "transparent"
    property bool isSelected: false
    property string accessibilityHint
    property bool isPressed: false

    readonly property var look: EditorLooks.look(EditorLooks.Chip, root.isSelected ? EditorLooks.Selected : 0, root.tint, Theme.colors, Theme.isDark,
        Theme.metrics.borderWidth)

    Accessible.name: root.title
    // The desktop's screen reader speaks no state of a button: it hears the
    // chosen one by its description.
    Accessible.description: !(root.isSelected) ? root.accessibilityHint
        : root.accessibilityHint.length > 0 ? qsTr("Selected") + ", " + root.accessibilityHint : qsTr("Selected")
    Accessible.checkable: true
    Accessible.checked: root.isSelected
    Accessible.selectable: true
    Accessible.selected: root.isSelected
    containmentMask: ShapeMask {
        shape: ShapeMask.Capsule
        width: root.width
        height: root.height
    }

    onClicked: {
        if (!Theme.motion.enableMicroAnimations)
            return;
        Transaction.animate(Theme.motion.quick, () => root.isPressed = true);
        pulseReset.createObject(root);
    }

    Component {
        id: pulseReset
        Timer {
            id: timer
            interval: 120
            running: true
            onTriggered: {
                Transaction.animate(Theme.motion.quick, () => root.isPressed = false);
                timer.destroy();
            }
        }
    }

    contentItem: Rectangle { // qmllint disable deferred-property-id
        objectName: "chipFill"
        implicitWidth: row.implicitWidth + 2 * Theme.metrics.space(3)
        implicitHeight: row.implicitHeight + 2 * (Theme.metrics.space(2) - 1)
        radius: height / 2
        color: root.look.fill
        border.color: root.look.border
        border.width: root.look.borderWidth
        scale: root.isPressed ? 1.08 : 1
        Behavior on scale {
            enabled: Transaction.active
            NumberAnimation { duration: Transaction.duration; easing: Transaction.easing }
        }

        Row {
            id: row
            anchors.centerIn: parent
            spacing: Theme.metrics.space(1)
            Symbol {
                visible: root.systemImage.length > 0
                anchors.verticalCenter: parent.verticalCenter
                name: root.systemImage
                pointSize: Theme.typography.caption.pixelSize
                color: root.look.foreground
            }
            Text {
                objectName: "chipTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: root.title
                textFormat: Text.PlainText
                color: root.look.foreground
                font: Fonts.weighted(Theme.typography.callout, root.isSelected ? Font.DemiBold : Font.Medium)
                maximumLineCount: 1
            }
        }
    }
}
