pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.EventEditor
import Vantle.Theming

// A capsule integer stepper: minus, the value, plus, within from…to. The
// value is the host's: each step emits valueModified(new value) and the host
// writes it back. An assistive step writes the bounded value even when it
// equals the old one. One Tab stop: the Up and Down arrows step it.
Item {
    id: root

    property int value: 0
    property int from: 0
    property int to: 99
    property string accessibilityLabel

    signal valueModified(int value)

    readonly property var look: EventEditorLooks.look(EventEditorLooks.Stepper, 0, "transparent", Theme.colors, Theme.isDark,
        Theme.metrics.borderWidth)

    implicitWidth: row.implicitWidth
    implicitHeight: 36

    activeFocusOnTab: true
    Keys.onUpPressed: root.valueModified(EventControls.stepped(root.value, root.from, root.to, 1))
    Keys.onDownPressed: root.valueModified(EventControls.stepped(root.value, root.from, root.to, -1))

    Accessible.role: Accessible.SpinBox
    Accessible.name: root.accessibilityLabel
    Accessible.description: String(root.value)
    Accessible.onIncreaseAction: root.valueModified(EventControls.stepped(root.value, root.from, root.to, 1))
    Accessible.onDecreaseAction: root.valueModified(EventControls.stepped(root.value, root.from, root.to, -1))

    Rectangle {
        objectName: "stepperFill"
        anchors.fill: parent
        radius: height / 2
        color: root.look.fill
        border.color: root.look.border
        border.width: root.look.borderWidth
        FocusRing {
            shown: root.activeFocus
            innerRadius: parent.radius
        }
    }

    component StepButton: PlainHandButton {
        id: step
        property string symbol
        property int direction: 1
        readonly property var look: EventEditorLooks.look(EventEditorLooks.StepButton, enabled ? 0 : EventEditorLooks.Disabled,
            "transparent", Theme.colors, Theme.isDark, Theme.metrics.borderWidth)
        enabled: direction > 0 ? EventControls.canIncrement(root.value, root.from, root.to)
            : EventControls.canDecrement(root.value, root.from, root.to)
        focusPolicy: Qt.NoFocus
        Accessible.ignored: true
        onClicked: root.valueModified(EventControls.stepped(root.value, root.from, root.to, direction))
        contentItem: Item {
            implicitWidth: 30
            implicitHeight: 36
            Symbol {
                anchors.centerIn: parent
                name: step.symbol
                pointSize: Theme.typography.caption.pixelSize
                color: step.look.foreground
            }
        }
    }

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        StepButton {
            objectName: "stepperMinus"
            symbol: "minus"
            direction: -1
        }
        TabularDigits {
            objectName: "stepperValue"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(28, naturalWidth)
            text: String(root.value)
            fontFamily: Theme.typography.callout.family
            pixelSize: Theme.typography.callout.pixelSize
            fontWeight: Font.DemiBold
            color: Theme.colors.textPrimary
            Accessible.ignored: true
        }
        StepButton {
            objectName: "stepperPlus"
            symbol: "plus"
            direction: 1
        }
    }
}
